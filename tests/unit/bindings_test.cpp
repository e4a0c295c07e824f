/*
 * Checks the main window's event bindings against its layout. Every non-empty source must be a
 * control name or a menu caption. No pair of source and event kind may be bound twice. Every menu
 * item must have a MenuSelected handler.
 */
#include <gtest/gtest.h>

#include "app/main_window_bindings.h"
#include "resources/layouts.h"

namespace vesmo {
namespace {

// Controls match by name and menu items by caption, across every menu of the layout.
bool namedInLayout(const WindowLayout& layout, std::string_view source) {
  for (const ControlSpec& control : layout.controls) {
    if (control.name == source) return true;
  }
  for (const MenuSpec& menu : layout.menus) {
    for (const MenuItemSpec& item : menu.items) {
      if (item.caption == source) return true;
    }
  }
  return false;
}

// A misspelt name would leave its handler silently unbound.
TEST(MainWindowBindings, EverySourceIsInTheLayoutAndBoundOnce) {
  const auto bindings = mainWindowBindings().bindings;
  for (std::size_t i = 0; i < bindings.size(); ++i) {
    const Binding& b = bindings[i];
    // A binding with an empty source is not looked up in the layout.
    EXPECT_TRUE(b.source.empty() || namedInLayout(mainWindowLayout(), b.source)) << b.source;
    for (std::size_t j = i + 1; j < bindings.size(); ++j) {
      // A source may appear with different kinds; only a repeated pair of source and kind fails.
      EXPECT_FALSE(bindings[j].source == b.source && bindings[j].kind == b.kind) << b.source;
    }
  }
}

TEST(MainWindowBindings, EveryMenuItemHasAHandler) {
  for (const MenuSpec& menu : mainWindowLayout().menus) {
    for (const MenuItemSpec& item : menu.items) {
      bool bound = false;
      for (const Binding& b : mainWindowBindings().bindings) {
        bound |= b.kind == EventKind::MenuSelected && b.source == item.caption;
      }
      EXPECT_TRUE(bound) << item.caption;
    }
  }
}

}  // namespace
}  // namespace vesmo
