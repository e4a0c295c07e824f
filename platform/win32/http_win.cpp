#include "platform/win32/http_win.h"

#include <windows.h>
#include <wininet.h>

#include "platform/win32/gbk_win.h"
#include "platform/win32/handles_win.h"

namespace vesmo::win {
namespace {

constexpr DWORD kTimeoutMs = 10000;
constexpr DWORD kStatusOk = 200;

void closeInternetHandle(HINTERNET handle) { InternetCloseHandle(handle); }
using Internet = Owned<NullIsEmpty<HINTERNET, closeInternetHandle>>;

void limitWaits(HINTERNET session) {
  for (const DWORD option : {INTERNET_OPTION_CONNECT_TIMEOUT, INTERNET_OPTION_SEND_TIMEOUT,
                             INTERNET_OPTION_RECEIVE_TIMEOUT}) {
    DWORD timeout = kTimeoutMs;
    InternetSetOptionW(session, option, &timeout, sizeof timeout);
  }
}

bool statusIsOk(HINTERNET request) {
  DWORD status = 0;
  DWORD size = sizeof status;
  return HttpQueryInfoW(request, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &size,
                        nullptr) &&
         status == kStatusOk;
}

}  // namespace

Bytes WinHttp::get(std::string_view url) {
  Internet session(InternetOpenW(L"VesmoClock", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
  if (!session) return {};
  limitWaits(session.get());
  constexpr DWORD kFlags = INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE |
                           INTERNET_FLAG_PRAGMA_NOCACHE | INTERNET_FLAG_NO_UI;
  Internet request(InternetOpenUrlW(session.get(), toWide(url).c_str(), nullptr, 0, kFlags, 0));
  if (!request || !statusIsOk(request.get())) return {};
  Bytes body;
  BYTE chunk[4096];
  for (;;) {
    DWORD read = 0;
    if (!InternetReadFile(request.get(), chunk, sizeof chunk, &read)) return {};
    if (read == 0) return body;
    body.insert(body.end(), chunk, chunk + read);
  }
}

}  // namespace vesmo::win
