#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/text.h"

namespace vesmo::win {

// The program's texts are GBK whatever the system's own code page is. The
// wide form also gives back the characters that `toPathText` carried.
std::wstring toWide(std::string_view gbk);
// A character GBK lacks becomes "?".
Text toGbk(std::wstring_view wide);
// Nothing when GBK cannot hold every character.
std::optional<Text> toGbkExactly(std::wstring_view wide);
// A path the system gives, whole: the characters GBK lacks are carried as
// platform/foreign_chars.h says, so that the path reaches the system again.
Text toPathText(std::wstring_view wide);

// For showing in a control, where a NUL would end the text early.
std::wstring toDisplayText(std::string_view gbk);

}  // namespace vesmo::win
