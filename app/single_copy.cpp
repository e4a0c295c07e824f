#include "app/single_copy.h"

#include "app/tray.h"

namespace vesmo {

void endUnlessOnlyCopy(Program& program) {
  Platform& platform = program.platform;
  const Text folder = platform.host.programFolder();
  const bool held = platform.singleCopy.holdFolder(folder, [&program] {
    // Asked before the window exists, the copy is about to show it anyway.
    if (program.mainWindow != 0) onShowMainWindowMenu(program);
  });
  if (held) return;
  platform.singleCopy.askHolderToShow(folder);
  platform.host.exitProgram(0);
}

}  // namespace vesmo
