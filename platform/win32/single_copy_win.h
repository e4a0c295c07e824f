#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "platform/single_copy.h"

namespace vesmo::win {

// A named mutex claims the folder; a message-only window whose class is named
// after the folder takes the later starts' requests. Both go with the process.
class WinSingleCopy final : public SingleCopy {
 public:
  explicit WinSingleCopy(HINSTANCE instance) : instance_(instance) {}
  bool holdFolder(std::string_view folder, std::function<void()> onAskedToShow) override;
  void askHolderToShow(std::string_view folder) override;

 private:
  static LRESULT CALLBACK listenerProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);

  HINSTANCE instance_;
  HANDLE mutex_ = nullptr;
  HWND listener_ = nullptr;
  std::function<void()> onAskedToShow_;
};

}  // namespace vesmo::win
