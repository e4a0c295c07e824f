#pragma once

#include <functional>
#include <string_view>

namespace vesmo {

// One running copy of the program per folder: copies in one folder would share
// its alarm file.
class SingleCopy {
 public:
  virtual ~SingleCopy() = default;
  // True when this run now holds `folder`, until it ends; from then on
  // `onAskedToShow` runs on the GUI thread, in whatever loop is running, each
  // time a later start from the folder asks. False when a running copy holds it.
  virtual bool holdFolder(std::string_view folder, std::function<void()> onAskedToShow) = 0;
  // Asks the copy that holds `folder` to show itself; returns at once.
  virtual void askHolderToShow(std::string_view folder) = 0;
};

}  // namespace vesmo
