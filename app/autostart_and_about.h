#pragma once

#include "app/program.h"

namespace vesmo {

// "开机自启": writes or deletes the Run value "clock"; it is never read back.
void onAutostartClicked(Program& program);
void onAboutMenu(Program& program);

}  // namespace vesmo
