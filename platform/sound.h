#pragma once

#include <string_view>

namespace vesmo {

// Built-in WAVE clips are named by their resource ids and played from memory.
class Sound {
 public:
  virtual ~Sound() = default;
  // Returns at once; the clip sounds in the background, looped until stopped.
  virtual void playClip(int clipId, bool loop) = 0;
  // Returns at once; the file plays over and over until stopped.
  virtual void playMp3(std::string_view path) = 0;
  // Ends every sound that was started.
  virtual void stop() = 0;
};

}  // namespace vesmo
