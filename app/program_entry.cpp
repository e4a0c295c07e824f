/*
 * Builds the Program, ends at once unless this is the only copy, registers the exit routine, opens
 * the main window and runs the message loop until it stops.
 */
#include "app/program_entry.h"

#include "app/main_window_bindings.h"
#include "app/single_copy.h"
#include "app/startup.h"
#include "resources/layouts.h"

namespace vesmo {

void programEntry(Platform& platform) {
  Program program{platform};
  endUnlessOnlyCopy(program);
  platform.host.setExitRoutine(
      [](void* context) { releaseGlobals(*static_cast<Program*>(context)); }, &program);
  Dispatcher dispatcher(program, mainWindowBindings());
  platform.ui.createStartWindow(mainWindowLayout(), dispatcher);
  platform.ui.runMessageLoop();
  platform.host.exitProgram(0);
}

}  // namespace vesmo
