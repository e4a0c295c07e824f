#pragma once

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/http.h"
#include "platform/processes.h"
#include "platform/registry.h"
#include "platform/single_copy.h"
#include "platform/sound.h"
#include "platform/ui.h"

namespace vesmo {

// Everything the program asks of the system, one backend at a time.
struct Platform {
  Ui& ui;
  Sound& sound;
  Clock& clock;
  Files& files;
  Registry& registry;
  Processes& processes;
  Http& http;
  Host& host;
  SingleCopy& singleCopy;
};

}  // namespace vesmo
