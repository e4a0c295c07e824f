/*
 * Plays WAVE resources of the module through PlaySoundW, and MP3 files through MCI string commands
 * under one alias. A message-only window gets MCI's notice when a play ends successfully and
 * starts the file again from 0, which makes an MP3 loop. mp3Open_ tells whether the alias is open;
 * playMp3 and stop close it first, so one MP3 at most is open.
 */
#include "platform/win32/sound_win.h"

#include <mmsystem.h>

#include <string>

#include "platform/win32/gbk_win.h"

namespace vesmo::win {
namespace {

constexpr wchar_t kNotifyClass[] = L"VesmoSoundNotify";
constexpr wchar_t kMp3Alias[] = L"vesmo_mp3";

// Finds, loads and locks a resource of type WAVE; if any step fails the result is null and
// playClip does nothing.
const void* clipImage(HINSTANCE instance, int clipId) {
  HRSRC found = FindResourceW(instance, MAKEINTRESOURCEW(clipId), L"WAVE");
  HGLOBAL loaded = found ? LoadResource(instance, found) : nullptr;
  return loaded ? LockResource(loaded) : nullptr;
}

// Sends one MCI string command with no reply buffer; a window given as notify receives
// MM_MCINOTIFY. Returns 0 on success.
MCIERROR mci(const std::wstring& command, HWND notify = nullptr) {
  return mciSendStringW(command.c_str(), nullptr, 0, notify);
}

}  // namespace

WinSound::WinSound(HINSTANCE instance) : instance_(instance) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = notifyProc;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = kNotifyClass;
  RegisterClassW(&windowClass);
  notifyWindow_ = CreateWindowExW(0, kNotifyClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  instance, nullptr);
  SetWindowLongPtrW(notifyWindow_, GWLP_USERDATA, LONG_PTR(this));
}

WinSound::~WinSound() {
  stop();
  DestroyWindow(notifyWindow_);
}

void WinSound::playClip(int clipId, bool loop) {
  // Resources stay mapped for the life of the process, as SND_ASYNC needs.
  const void* image = clipImage(instance_, clipId);
  if (!image) return;
  PlaySoundW(static_cast<LPCWSTR>(image), nullptr,
             SND_MEMORY | SND_ASYNC | SND_NODEFAULT | (loop ? SND_LOOP : 0));
}

void WinSound::playMp3(std::string_view path) {
  closeMp3();
  const std::wstring open =
      L"open \"" + toWide(path) + L"\" type mpegvideo alias " + std::wstring(kMp3Alias);
  // A failed open leaves mp3Open_ false, so closeMp3 and the notice handler leave the alias alone.
  mp3Open_ = mci(open) == 0;
  if (mp3Open_) playMp3FromStart();
}

void WinSound::stop() {
  // A null sound stops whatever PlaySoundW is playing, looped clips included.
  PlaySoundW(nullptr, nullptr, 0);
  closeMp3();
}

void WinSound::playMp3FromStart() {
  mci(L"play " + std::wstring(kMp3Alias) + L" from 0 notify", notifyWindow_);
}

void WinSound::closeMp3() {
  if (!mp3Open_) return;
  mp3Open_ = false;
  mci(L"close " + std::wstring(kMp3Alias));
}

LRESULT CALLBACK WinSound::notifyProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == MM_MCINOTIFY && wParam == MCI_NOTIFY_SUCCESSFUL) {
    auto* sound = reinterpret_cast<WinSound*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // A notice of a file that was closed meanwhile must not start it again.
    if (sound && sound->mp3Open_ && MCIDEVICEID(lParam) == mciGetDeviceIDW(kMp3Alias)) {
      sound->playMp3FromStart();
    }
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace vesmo::win
