#pragma once

#include "app/program.h"

namespace vesmo {

// Hiding MainWindow to the tray and bringing it back.
void onMainWindowMoved(Program& program);
void onMinimizeToTrayMenu(Program& program);
void onShowMainWindowMenu(Program& program);
void onTrayEvent(Program& program, const Event& event);

}  // namespace vesmo
