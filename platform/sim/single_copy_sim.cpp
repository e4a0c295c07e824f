/*
 * Shares one process-wide map, under a mutex, from each held folder to the SimSingleCopy holding
 * it, so several simulated platforms in one test act as copies of one program. The first copy to
 * hold a folder keeps it, and a later copy's request to show posts the holder's callback on the
 * holder's scheduler.
 */
#include <map>
#include <mutex>

#include "platform/sim/system_sim.h"

namespace vesmo::sim {
namespace {

std::mutex heldMutex;
std::map<Text, SimSingleCopy*> held;

}  // namespace

SimSingleCopy::~SimSingleCopy() {
  const std::lock_guard lock(heldMutex);
  const auto it = held.find(folder_);
  // Checking the owner keeps a copy that failed to hold the folder from releasing the holder's
  // entry.
  if (it != held.end() && it->second == this) held.erase(it);
}

bool SimSingleCopy::holdFolder(std::string_view folder, std::function<void()> onAskedToShow) {
  const std::lock_guard lock(heldMutex);
  if (!held.emplace(Text(folder), this).second) return false;
  folder_ = folder;
  onAskedToShow_ = std::move(onAskedToShow);
  return true;
}

void SimSingleCopy::askHolderToShow(std::string_view folder) {
  record({.kind = EffectKind::ShowAsked, .text = Text(folder)});
  const std::lock_guard lock(heldMutex);
  const auto it = held.find(Text(folder));
  if (it == held.end()) return;
  // The holder's program waits while this one runs; the request is its next event.
  SimSingleCopy& holder = *it->second;
  holder.scheduler_.post(holder.scheduler_.now(), holder.onAskedToShow_);
}

}  // namespace vesmo::sim
