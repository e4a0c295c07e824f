/*
 * Converts between the program's GBK text and the system's UTF-16 through code page 936.
 * Characters GBK cannot hold travel inside GBK text as fixed-length sequences that foreignCharAt
 * finds and foreignCharBytes makes. toWide splits its input at those sequences, converts the GBK
 * runs between them and appends the carried code points. toPathText goes character by character:
 * it keeps each exact GBK conversion and carries the rest.
 */
#include "platform/win32/gbk_win.h"

#include <windows.h>

#include <algorithm>

#include "platform/foreign_chars.h"

namespace vesmo::win {
namespace {

constexpr UINT kGbkCodePage = 936;

std::wstring gbkToWide(std::string_view gbk) {
  if (gbk.empty()) return {};
  // The first call, with no buffer, returns only the needed length in UTF-16 units. The second
  // call fills a string of that size.
  const int length = MultiByteToWideChar(kGbkCodePage, 0, gbk.data(), int(gbk.size()), nullptr, 0);
  std::wstring wide(length, L'\0');
  MultiByteToWideChar(kGbkCodePage, 0, gbk.data(), int(gbk.size()), wide.data(), length);
  return wide;
}

void appendCodePoint(std::wstring& wide, char32_t codePoint) {
  // Above U+FFFF the code point becomes a surrogate pair. For U+1F600, 0xF600 remains, giving high
  // 0xD800 + 0x3D = 0xD83D and low 0xDC00 + 0x200 = 0xDE00.
  if (codePoint < 0x10000) {
    wide.push_back(wchar_t(codePoint));
    return;
  }
  codePoint -= 0x10000;
  wide.push_back(wchar_t(0xD800 + (codePoint >> 10)));
  wide.push_back(wchar_t(0xDC00 + (codePoint & 0x3FF)));
}

bool isSurrogatePair(std::wstring_view wide, size_t at) {
  return at + 1 < wide.size() && wide[at] >= 0xD800 && wide[at] <= 0xDBFF &&
         wide[at + 1] >= 0xDC00 && wide[at + 1] <= 0xDFFF;
}

}  // namespace

std::wstring toWide(std::string_view gbk) {
  std::wstring wide;
  size_t runStart = 0, at = 0;
  // A lead byte and its trail byte are stepped over together, so a trail byte is never tested as
  // the start of a carried character.
  while (at < gbk.size()) {
    if (const auto foreign = foreignCharAt(gbk, at)) {
      wide += gbkToWide(gbk.substr(runStart, at - runStart));
      appendCodePoint(wide, *foreign);
      at += kForeignCharLength;
      runStart = at;
    } else {
      at += isGbkLeadByte(static_cast<unsigned char>(gbk[at])) ? 2 : 1;
    }
  }
  // The run after the last carried character, or the whole text when none was found.
  return wide + gbkToWide(gbk.substr(runStart));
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

std::optional<Text> toGbkExactly(std::wstring_view wide) {
  if (wide.empty()) return Text();
  BOOL defaulted = FALSE;
  const int length = WideCharToMultiByte(kGbkCodePage, WC_NO_BEST_FIT_CHARS, wide.data(),
                                         int(wide.size()), nullptr, 0, nullptr, &defaulted);
  // A zero length means the conversion failed. A set `defaulted` means some character had no GBK
  // form and got the default character instead.
  if (length == 0 || defaulted) return std::nullopt;
  Text gbk(length, '\0');
  WideCharToMultiByte(kGbkCodePage, WC_NO_BEST_FIT_CHARS, wide.data(), int(wide.size()), gbk.data(),
                      length, nullptr, nullptr);
  // Some characters map to bytes that read back as another.
  if (gbkToWide(gbk) != wide) return std::nullopt;
  return gbk;
}

Text toPathText(std::wstring_view wide) {
  Text path;
  for (size_t at = 0; at < wide.size();) {
    // A surrogate pair is tried and carried as one character, so a supplementary character is
    // never split into two lone halves.
    const size_t units = isSurrogatePair(wide, at) ? 2 : 1;
    if (const auto gbk = toGbkExactly(wide.substr(at, units))) {
      path += *gbk;
    } else {
      const char32_t codePoint =
          units == 2 ? 0x10000 + ((char32_t(wide[at]) - 0xD800) << 10) + (wide[at + 1] - 0xDC00)
                     : char32_t(wide[at]);
      path += foreignCharBytes(codePoint);
    }
    at += units;
  }
  return path;
}

std::wstring toDisplayText(std::string_view gbk) {
  std::wstring wide = toWide(gbk);
  std::replace(wide.begin(), wide.end(), L'\0', L' ');
  return wide;
}

}  // namespace vesmo::win
