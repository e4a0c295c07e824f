#pragma once

#include <string_view>

namespace vesmo {

// Each call starts its work and returns at once; results are not reported.
class Processes {
 public:
  virtual ~Processes() = default;
  virtual void runCommandLine(std::string_view commandLine, bool hidden) = 0;
  // Starts exactly the program at `path` with the default window, blanks and
  // all; scripts and shortcuts go through the shell's "open".
  virtual void startProgram(std::string_view path) = 0;
  // The shell's "open" verb on a document, normal window.
  virtual void shellOpen(std::string_view file) = 0;
};

}  // namespace vesmo
