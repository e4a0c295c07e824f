#include "alarms/list_commands.h"

namespace vesmo {

void onAlarmListRightButton(Program& program) {
  program.platform.ui.popUpMenu(program.mainWindow, "菜单");
}

}  // namespace vesmo
