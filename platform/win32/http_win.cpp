/*
 * Runs HTTP GET requests through WinINet, each on a detached thread of its own. WinINet's
 * functions are looked up once, on first use, into a shared table. fetch cracks the URL and opens
 * the session, connection and request in turn, each owned so that it closes on any early return.
 * It reads the body only on status 200. The thread stores the result in an Outcome shared with the
 * WinHttpRead that the caller polls under the mutex, then posts WM_NULL to the starting thread so
 * that its message wait returns.
 */
#include "platform/win32/http_win.h"

#include <windows.h>
#include <wininet.h>

#include <mutex>
#include <system_error>
#include <thread>

#include "platform/win32/gbk_win.h"
#include "platform/win32/handles_win.h"
#include "platform/win32/lazy_library_win.h"

namespace vesmo::win {
namespace {

constexpr DWORD kTimeoutMs = 10000;
constexpr DWORD kStatusOk = 200;

template <typename Function>
Function* winInetFunction(const char* name) {
  return libraryFunction<Function>(L"wininet.dll", name);
}

// WinINet is loaded by the first sync, not at start: most runs never sync.
struct WinInet {
  decltype(InternetCrackUrlW)* crackUrl =
      winInetFunction<decltype(InternetCrackUrlW)>("InternetCrackUrlW");
  decltype(InternetOpenW)* open = winInetFunction<decltype(InternetOpenW)>("InternetOpenW");
  decltype(InternetConnectW)* connect =
      winInetFunction<decltype(InternetConnectW)>("InternetConnectW");
  decltype(HttpOpenRequestW)* openRequest =
      winInetFunction<decltype(HttpOpenRequestW)>("HttpOpenRequestW");
  decltype(InternetSetOptionW)* setOption =
      winInetFunction<decltype(InternetSetOptionW)>("InternetSetOptionW");
  decltype(HttpSendRequestW)* sendRequest =
      winInetFunction<decltype(HttpSendRequestW)>("HttpSendRequestW");
  decltype(HttpQueryInfoW)* queryInfo = winInetFunction<decltype(HttpQueryInfoW)>("HttpQueryInfoW");
  decltype(InternetReadFile)* readFile =
      winInetFunction<decltype(InternetReadFile)>("InternetReadFile");
  decltype(InternetCloseHandle)* closeHandle =
      winInetFunction<decltype(InternetCloseHandle)>("InternetCloseHandle");

  // fetch does nothing unless every function was found, since a missing one would be a call
  // through null.
  bool complete() const {
    return crackUrl && open && connect && openRequest && setOption && sendRequest && queryInfo &&
           readFile && closeHandle;
  }
};

const WinInet& winInet() {
  // A function-local static: it is built on the first call, once even across threads, then shared
  // by every request.
  static const WinInet functions;
  return functions;
}

void closeInternetHandle(HINTERNET handle) { winInet().closeHandle(handle); }
using Internet = Owned<NullIsEmpty<HINTERNET, closeInternetHandle>>;

// Set on the request itself: Wine ignores them on the session.
void limitWaits(HINTERNET request) {
  for (const DWORD option : {INTERNET_OPTION_CONNECT_TIMEOUT, INTERNET_OPTION_SEND_TIMEOUT,
                             INTERNET_OPTION_RECEIVE_TIMEOUT}) {
    // 10000 ms applies to connecting, sending and receiving, each on its own.
    DWORD timeout = kTimeoutMs;
    winInet().setOption(request, option, &timeout, sizeof timeout);
  }
}

bool statusIsOk(HINTERNET request) {
  DWORD status = 0;
  DWORD size = sizeof status;
  // HTTP_QUERY_FLAG_NUMBER gives the status as a DWORD rather than as text. Any status other than
  // 200, redirects and 204 included, counts as failure.
  return winInet().queryInfo(request, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status,
                             &size, nullptr) &&
         status == kStatusOk;
}

Bytes readBody(HINTERNET request) {
  Bytes body;
  BYTE chunk[4096];
  for (;;) {
    DWORD read = 0;
    // A failed read discards what came before, so a partial body is never returned. A successful
    // read of zero bytes marks the end.
    if (!winInet().readFile(request, chunk, sizeof chunk, &read)) return {};
    if (read == 0) return body;
    body.insert(body.end(), chunk, chunk + read);
  }
}

// The whole GET, blocking; no bytes when any step fails.
Bytes fetch(const std::wstring& url) {
  const WinInet& api = winInet();
  if (!api.complete()) return {};
  // Non-zero lengths and no buffers: the parts point into `url`.
  URL_COMPONENTSW parts{};
  parts.dwStructSize = sizeof parts;
  parts.dwHostNameLength = 1;
  parts.dwUrlPathLength = 1;
  parts.dwExtraInfoLength = 1;
  if (!api.crackUrl(url.c_str(), 0, 0, &parts)) return {};
  const std::wstring host(parts.lpszHostName, parts.dwHostNameLength);
  const std::wstring object = std::wstring(parts.lpszUrlPath, parts.dwUrlPathLength) +
                              std::wstring(parts.lpszExtraInfo, parts.dwExtraInfoLength);

  // The owners are declared in this order, so they close in reverse: request, then connection,
  // then session.
  Internet session(api.open(L"VesmoClock", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
  if (!session) return {};
  Internet connection(api.connect(session.get(), host.c_str(), parts.nPort, nullptr, nullptr,
                                  INTERNET_SERVICE_HTTP, 0, 0));
  if (!connection) return {};
  // Each request goes to the server: no cached copy is used or stored, and no dialog is shown.
  constexpr DWORD kFlags = INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE |
                           INTERNET_FLAG_PRAGMA_NOCACHE | INTERNET_FLAG_NO_UI;
  Internet request(api.openRequest(connection.get(), L"GET", object.c_str(), nullptr, nullptr,
                                   nullptr, kFlags, 0));
  if (!request) return {};
  limitWaits(request.get());
  if (!api.sendRequest(request.get(), nullptr, 0, nullptr, 0) || !statusIsOk(request.get())) {
    return {};
  }
  return readBody(request.get());
}

// What the read's thread leaves for the thread that waits for it.
struct Outcome {
  std::mutex mutex;
  bool ended = false;
  Bytes body;
};

class WinHttpRead final : public HttpRead {
 public:
  explicit WinHttpRead(std::shared_ptr<Outcome> outcome) : outcome_(std::move(outcome)) {}
  bool ended() override {
    std::lock_guard lock(outcome_->mutex);
    return outcome_->ended;
  }
  Bytes body() override {
    std::lock_guard lock(outcome_->mutex);
    return outcome_->body;
  }

 private:
  std::shared_ptr<Outcome> outcome_;
};

}  // namespace

std::unique_ptr<HttpRead> WinHttp::startGet(std::string_view url) {
  auto outcome = std::make_shared<Outcome>();
  try {
    // The URL is converted and the caller's thread id taken before the thread starts. The lambda
    // holds its own pointer to the Outcome, so the result outlives a WinHttpRead the caller has
    // dropped.
    std::thread([outcome, url = toWide(url), waiting = GetCurrentThreadId()] {
      Bytes body = fetch(url);
      {
        std::lock_guard lock(outcome->mutex);
        outcome->body = std::move(body);
        outcome->ended = true;
      }
      // Wakes the waiting thread to look again.
      PostThreadMessageW(waiting, WM_NULL, 0, 0);
    }).detach();
  } catch (const std::system_error&) {
    // When no thread can be started, the read ends at once with an empty body. With no thread
    // there is nothing to race for the mutex.
    outcome->ended = true;
  }
  return std::make_unique<WinHttpRead>(outcome);
}

}  // namespace vesmo::win
