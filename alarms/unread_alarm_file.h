#pragma once

#include "app/program.h"

namespace vesmo {

// Before the first write over a TimeList.ini that the load could not read,
// moves it aside under a new name. False when it is still in place: then
// nothing may be written over it.
bool moveUnreadAlarmFileAside(Program& program, Text& asidePath);
// Tells the user, once, where the unread file went.
void tellWhereUnreadAlarmFileWent(Program& program, const Text& asidePath);

}  // namespace vesmo
