#pragma once

#include "platform/text.h"

namespace vesmo {

// The running program: where it is, and how it ends.
class Host {
 public:
  virtual ~Host() = default;
  // The executable's folder, without a trailing "\". Both names keep the
  // characters GBK lacks, as platform/foreign_chars.h carries them.
  virtual Text programFolder() = 0;
  virtual Text programFileName() = 0;
  virtual void setExitRoutine(void (*routine)(void* context), void* context) = 0;
  // Runs the exit routine once and ends the process.
  [[noreturn]] virtual void exitProgram(int code) = 0;
};

}  // namespace vesmo
