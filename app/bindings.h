#pragma once

#include <span>
#include <string_view>
#include <type_traits>

#include "app/program.h"
#include "platform/events.h"

namespace vesmo {

using Handler = void (*)(Program&, const Event&);

// One row per (control, event): the window itself has the empty name, menu
// items their captions, timers their names.
struct Binding {
  std::string_view source;
  EventKind kind;
  Handler handler;
};

struct WindowBindings {
  std::span<const Binding> bindings;
  bool (*onCloseRequested)(Program&) = nullptr;  // none: the window closes
};

// Lets a handler keep its natural signature: with or without the event.
template <auto F>
void bind(Program& program, const Event& event) {
  if constexpr (std::is_invocable_v<decltype(F), Program&, const Event&>) {
    F(program, event);
  } else {
    F(program);
  }
}

// Routes a window's events to its table.
class Dispatcher final : public EventSink {
 public:
  Dispatcher(Program& program, const WindowBindings& table) : program_(program), table_(table) {}
  void onEvent(const Event& event) override;
  bool onCloseRequested(WindowId window) override;

 private:
  Program& program_;
  const WindowBindings& table_;
};

}  // namespace vesmo
