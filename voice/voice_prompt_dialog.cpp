/*
 * Shows the voice prompt dialog modally through a binding table, and keeps its window id in
 * program.voicePromptDialog from creation until the modal run returns, so that a repeated request
 * only raises it. Clicks on d1 and d2 set the address at once. The mute box clears both choices
 * and hides the radio groups. The done button copies the checked radios of both groups into the
 * globals and destroys the window.
 */
#include "voice/voice_prompt_dialog.h"

#include "app/bindings.h"
#include "resources/layouts.h"

namespace vesmo {
namespace {

// A radio's position gives its choice: d1 is 1 and d7 is 7, and d8 to d14 likewise give phrases 1
// to 7.
constexpr std::string_view kAddressRadios[] = {"d1", "d2", "d3", "d4", "d5", "d6", "d7"};
constexpr std::string_view kPhraseRadios[] = {"d8", "d9", "d10", "d11", "d12", "d13", "d14"};

constexpr Binding kBindings[] = {
    {"", EventKind::Created, bind<onVoiceDialogCreated>},
    {"d1", EventKind::Clicked, bind<onAddressRadio1Clicked>},
    {"d2", EventKind::Clicked, bind<onAddressRadio2Clicked>},
    {"选择框1", EventKind::Clicked, bind<onMuteClicked>},
    {"按钮1", EventKind::Clicked, bind<onVoicePromptsDone>},
};

constexpr WindowBindings kTable{kBindings};

// The checked radio of a group sets its choice; none leaves it as it is.
void applyGroup(Ui& ui, WindowId dialog, std::span<const std::string_view> radios, int& choice) {
  for (std::size_t i = 0; i < radios.size(); ++i) {
    // Every radio is tested in turn, so the last checked one wins.
    if (ui.checked(dialog, radios[i])) choice = static_cast<int>(i) + 1;
  }
}

}  // namespace

void runVoicePromptDialog(Program& program) {
  Ui& ui = program.platform.ui;
  // Another one would open exactly over it, and the first be lost behind.
  if (program.voicePromptDialog != 0) {
    ui.bringToFront(program.voicePromptDialog);
    return;
  }
  Dispatcher dispatcher(program, kTable);
  ui.runModalDialog(voicePromptDialogLayout(), dispatcher);
  // Cleared so that the next call opens a fresh dialog.
  program.voicePromptDialog = 0;
}

void onVoiceDialogCreated(Program& program, const Event& event) {
  program.voicePromptDialog = event.window;
}

void onAddressRadio1Clicked(Program& program, const Event& event) {
  if (program.platform.ui.checked(event.window, "d1")) program.globals.voiceAddress = 1;
}

void onAddressRadio2Clicked(Program& program, const Event& event) {
  if (program.platform.ui.checked(event.window, "d2")) program.globals.voiceAddress = 2;
}

void onMuteClicked(Program& program, const Event& event) {
  Ui& ui = program.platform.ui;
  const bool muted = ui.checked(event.window, "选择框1");
  if (muted) {
    // Zero lies outside 1..7, so speakCurrentTime plays no address or phrase clip.
    program.globals.voiceAddress = 0;
    program.globals.voicePhrase = 0;
  }
  ui.setVisible(event.window, "分组框1", !muted);
  ui.setVisible(event.window, "分组框2", !muted);
  ui.setVisible(event.window, "标签2", muted);
}

void onVoicePromptsDone(Program& program, const Event& event) {
  Ui& ui = program.platform.ui;
  applyGroup(ui, event.window, kAddressRadios, program.globals.voiceAddress);
  applyGroup(ui, event.window, kPhraseRadios, program.globals.voicePhrase);
  ui.destroyWindow(event.window);
}

}  // namespace vesmo
