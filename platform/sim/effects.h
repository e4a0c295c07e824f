#pragma once

#include <cstdint>
#include <vector>

#include "platform/text.h"

namespace vesmo::sim {

enum class EffectKind {
  WindowCreated,    // text: layout name
  WindowDestroyed,  // text: layout name
  BroughtToFront,   // text: layout name
  Notice,           // text, caption, a: style, b: time-out
  MessageBox,       // text, caption, a: style
  OpenFileDialog,   // text: dialog name
  MenuPopUp,        // text: menu name
  Beep,
  TrayIconUp,  // text: tip
  TrayIconRemoved,
  HotKeyRegistered,  // caption: receiver, a: virtual key, b: modifiers, id: the id
  PlayClip,          // a: clip id, b: looped
  PlayMp3,           // text: path
  StopSound,
  RunCommand,      // text: command line, a: hidden
  StartProgram,    // text: path
  ShellOpen,       // text: file
  RegistryWrite,   // caption: key, text: value name, detail: data, a: root, b: written
  RegistryDelete,  // caption: key, text: value name, a: root
  FileReplaced,    // text: path
  FileEmptied,     // text: path
  FileMoved,       // text: path, detail: its new path
  ClockSet,        // text: "YYYY-MM-DD hh:mm:ss"
  HttpGet,         // text: url
  Exit,            // a: exit code
  ShowAsked,       // text: the folder whose running copy was asked to show
};

struct Effect {
  std::int64_t at = 0;  // virtual ms since the start
  EffectKind kind = EffectKind::Beep;
  Text text;
  Text caption;
  Text detail;
  long long a = 0;
  long long b = 0;
  int id = 0;
};

class EffectLog {
 public:
  void record(Effect effect) { effects_.push_back(std::move(effect)); }
  const std::vector<Effect>& all() const { return effects_; }
  std::vector<Effect> of(EffectKind kind) const {
    std::vector<Effect> out;
    for (const Effect& e : effects_) {
      if (e.kind == kind) out.push_back(e);
    }
    return out;
  }
  void clear() { effects_.clear(); }

 private:
  std::vector<Effect> effects_;
};

}  // namespace vesmo::sim
