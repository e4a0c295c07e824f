/*
 * Finds each event's row in a window's binding table and calls its handler; only the first
 * matching row runs, and an event with no row is ignored.
 */
#include "app/bindings.h"

namespace vesmo {

void Dispatcher::onEvent(const Event& event) {
  for (const Binding& binding : table_.bindings) {
    if (binding.kind == event.kind && binding.source == event.source) {
      binding.handler(program_, event);
      return;
    }
  }
}

bool Dispatcher::onCloseRequested(WindowId /*window*/) {
  return table_.onCloseRequested == nullptr || table_.onCloseRequested(program_);
}

}  // namespace vesmo
