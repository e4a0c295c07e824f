#include <windows.h>
// mmsystem.h needs the types of windows.h.
#include <mmsystem.h>

#include "commands.h"

namespace e2e {

void checkSoundDevices(Report& report) {
  const UINT count = waveOutGetNumDevs();
  report.check(count > 0, L"Wine offers " + std::to_wstring(count) + L" sound output devices");
}

}  // namespace e2e
