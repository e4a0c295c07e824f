/*
 * Sound and process requests are only recorded. The registry keeps string values by root, key and
 * name, and a refused root records each attempt but keeps its values. An HTTP get returns a reader
 * whose state a scheduled task fills in, and exiting runs the exit routine and then unwinds by
 * throwing SimHost::Exited.
 */
#include "platform/sim/system_sim.h"

namespace vesmo::sim {

void SimSound::playClip(int clipId, bool loop) {
  record({.kind = EffectKind::PlayClip, .a = clipId, .b = loop});
}

void SimSound::playMp3(std::string_view path) {
  record({.kind = EffectKind::PlayMp3, .text = Text(path)});
}

void SimSound::stop() { record({.kind = EffectKind::StopSound}); }

bool SimRegistry::writeString(RegistryRoot root, std::string_view key, std::string_view name,
                              std::string_view data) {
  // The effect's b field tells whether the write took, and the same value is returned.
  const bool written = !refused_.contains(root);
  record({.kind = EffectKind::RegistryWrite,
          .text = Text(name),
          .caption = Text(key),
          .detail = Text(data),
          .a = static_cast<int>(root),
          .b = written});
  if (written) values_[{root, Text(key), Text(name)}] = Text(data);
  return written;
}

void SimRegistry::deleteValue(RegistryRoot root, std::string_view key, std::string_view name) {
  record({.kind = EffectKind::RegistryDelete,
          .text = Text(name),
          .caption = Text(key),
          .a = static_cast<int>(root)});
  // A delete on a refused root is still recorded, but the value stays.
  if (!refused_.contains(root)) values_.erase({root, Text(key), Text(name)});
}

std::optional<Text> SimRegistry::value(RegistryRoot root, std::string_view key,
                                       std::string_view name) const {
  const auto found = values_.find({root, Text(key), Text(name)});
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

void SimRegistry::refuseChanges(RegistryRoot root, bool refuse) {
  if (refuse) {
    refused_.insert(root);
  } else {
    refused_.erase(root);
  }
}

void SimProcesses::runCommandLine(std::string_view commandLine, bool hidden) {
  record({.kind = EffectKind::RunCommand, .text = Text(commandLine), .a = hidden});
}

void SimProcesses::startProgram(std::string_view path) {
  record({.kind = EffectKind::StartProgram, .text = Text(path)});
}

void SimProcesses::shellOpen(std::string_view file) {
  record({.kind = EffectKind::ShellOpen, .text = Text(file)});
}

namespace {

struct SimReadState {
  bool ended = false;
  Bytes body;
};

class SimHttpRead final : public HttpRead {
 public:
  explicit SimHttpRead(std::shared_ptr<SimReadState> state) : state_(std::move(state)) {}
  bool ended() override { return state_->ended; }
  Bytes body() override { return state_->body; }

 private:
  std::shared_ptr<SimReadState> state_;
};

}  // namespace

std::unique_ptr<HttpRead> SimHttp::startGet(std::string_view url) {
  record({.kind = EffectKind::HttpGet, .text = Text(url)});
  // The state is shared by the reader and the posted task, so the task can fill it in even after
  // the reader is gone.
  auto state = std::make_shared<SimReadState>();
  // With no delay nothing is posted and the read never ends. A delay of 0 still posts, so ended
  // stays false until the program runs due tasks again.
  if (reply_.delayMs) {
    // The reply is copied now, so a later setReply leaves gets already started alone.
    scheduler_.post(scheduler_.now() + *reply_.delayMs, [state, reply = reply_] {
      state->ended = true;
      // Any other status ends the read with an empty body.
      if (reply.status == 200) state->body = reply.body;
    });
  }
  return std::make_unique<SimHttpRead>(state);
}

void SimHost::setExitRoutine(void (*routine)(void*), void* context) {
  routine_ = routine;
  context_ = context;
}

void SimHost::exitProgram(int code) {
  // Clearing the routine before calling it runs it at most once, even if it exits again.
  if (routine_ != nullptr) std::exchange(routine_, nullptr)(context_);
  exited_ = true;
  exitCode_ = code;
  record({.kind = EffectKind::Exit, .a = code});
  // SimPlatform::start catches this, so the program's thread ends without a stored failure.
  throw Exited{};
}

}  // namespace vesmo::sim
