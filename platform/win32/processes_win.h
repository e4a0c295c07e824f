/*
 * Declares the Windows side of Processes: running command lines, starting programs and opening
 * files through the shell.
 */
#pragma once

#include "platform/processes.h"

namespace vesmo::win {

class WinProcesses final : public Processes {
 public:
  void runCommandLine(std::string_view commandLine, bool hidden) override;
  void startProgram(std::string_view path) override;
  void shellOpen(std::string_view file) override;
};

}  // namespace vesmo::win
