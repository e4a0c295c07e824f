#pragma once

#include "app/program.h"

namespace vesmo {

// "开机自启": writes the Run value "clock" for the machine, or for the user
// where the machine's key refuses it; unticking deletes both. It is never read back.
void onAutostartClicked(Program& program);
void onAboutMenu(Program& program);

}  // namespace vesmo
