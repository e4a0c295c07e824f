#include "platform/win32/gbk_win.h"

#include <windows.h>

#include <algorithm>

namespace vesmo::win {
namespace {

constexpr UINT kGbkCodePage = 936;

}  // namespace

std::wstring toWide(std::string_view gbk) {
  if (gbk.empty()) return {};
  const int length = MultiByteToWideChar(kGbkCodePage, 0, gbk.data(), int(gbk.size()), nullptr, 0);
  std::wstring wide(length, L'\0');
  MultiByteToWideChar(kGbkCodePage, 0, gbk.data(), int(gbk.size()), wide.data(), length);
  return wide;
}

Text toGbk(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int length = WideCharToMultiByte(kGbkCodePage, 0, wide.data(), int(wide.size()), nullptr, 0,
                                         nullptr, nullptr);
  Text gbk(length, '\0');
  WideCharToMultiByte(kGbkCodePage, 0, wide.data(), int(wide.size()), gbk.data(), length, nullptr,
                      nullptr);
  return gbk;
}

std::wstring toDisplayText(std::string_view gbk) {
  std::wstring wide = toWide(gbk);
  std::replace(wide.begin(), wide.end(), L'\0', L' ');
  return wide;
}

}  // namespace vesmo::win
