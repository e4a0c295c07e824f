/*
 * Plays WAVE resources and MP3 files on Windows. It can't be copied, since its notice window holds
 * this object's address.
 */
#pragma once

#include <windows.h>

#include "platform/sound.h"

namespace vesmo::win {

class WinSound final : public Sound {
 public:
  explicit WinSound(HINSTANCE instance);
  ~WinSound() override;
  WinSound(const WinSound&) = delete;
  WinSound& operator=(const WinSound&) = delete;

  void playClip(int clipId, bool loop) override;
  void playMp3(std::string_view path) override;
  void stop() override;

 private:
  static LRESULT CALLBACK notifyProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void playMp3FromStart();
  void closeMp3();

  HINSTANCE instance_;
  // Receives MCI's end-of-play notices, so that the file starts over.
  HWND notifyWindow_ = nullptr;
  // True while the MP3 alias is open; guards closing and replaying.
  bool mp3Open_ = false;
};

}  // namespace vesmo::win
