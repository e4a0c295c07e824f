/*
 * Gives the main window's event table to whoever builds its Dispatcher.
 */
#pragma once

#include "app/bindings.h"

namespace vesmo {

const WindowBindings& mainWindowBindings();

}  // namespace vesmo
