#pragma once

#include "app/program.h"

namespace vesmo {

// The period event of 定时时钟: fires every line whose minute has come.
void checkAlarms(Program& program);

}  // namespace vesmo
