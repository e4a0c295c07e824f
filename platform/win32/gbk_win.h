#pragma once

#include <string>
#include <string_view>

#include "platform/text.h"

namespace vesmo::win {

// The program's texts are GBK whatever the system's own code page is.
std::wstring toWide(std::string_view gbk);
Text toGbk(std::wstring_view wide);

// For showing in a control, where a NUL would end the text early.
std::wstring toDisplayText(std::string_view gbk);

}  // namespace vesmo::win
