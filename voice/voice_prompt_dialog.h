#pragma once

#include "app/program.h"

namespace vesmo {

// Opens VoicePromptDialog modally and returns once it is gone; when it is
// open already, brings it to the front and returns.
void runVoicePromptDialog(Program& program);
void onVoiceDialogCreated(Program& program, const Event& event);
void onAddressRadio1Clicked(Program& program, const Event& event);
void onAddressRadio2Clicked(Program& program, const Event& event);
void onMuteClicked(Program& program, const Event& event);
void onVoicePromptsDone(Program& program, const Event& event);

}  // namespace vesmo
