#pragma once

#include "app/program.h"

namespace vesmo {

// Opens VoicePromptDialog modally, without a parent, and returns once it is gone.
void runVoicePromptDialog(Program& program);
void onAddressRadio1Clicked(Program& program, const Event& event);
void onAddressRadio2Clicked(Program& program, const Event& event);
void onMuteClicked(Program& program, const Event& event);
void onVoicePromptsDone(Program& program, const Event& event);

}  // namespace vesmo
