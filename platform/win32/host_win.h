/*
 * Declares the Windows Host. It keeps the program's module path for the folder and file-name
 * queries, and one exit routine with its context for exitProgram.
 */
#pragma once

#include <windows.h>

#include <string>

#include "platform/host.h"

namespace vesmo::win {

class WinHost final : public Host {
 public:
  WinHost();
  Text programFolder() override;
  Text programFileName() override;
  void setExitRoutine(void (*routine)(void* context), void* context) override;
  [[noreturn]] void exitProgram(int code) override;

 private:
  std::wstring modulePath_;
  void (*exitRoutine_)(void*) = nullptr;
  void* exitContext_ = nullptr;
};

}  // namespace vesmo::win
