#pragma once

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace vesmo::sim {

// Virtual time and the program's event queue. The program runs on a thread of
// its own, but only while the test waits for it: the two hand one baton back
// and forth, so a nested loop deep inside a handler can stop at the end of a
// test step and go on at the next, as a modal box waits for its user.
class Scheduler {
 public:
  using Task = std::function<void()>;
  using TaskId = std::uint64_t;

  ~Scheduler();

  std::int64_t now() const { return now_; }
  TaskId post(std::int64_t due, Task task);
  void cancel(TaskId id);

  // Program side. Runs due tasks until `done` holds (true) or the deadline has
  // come (false); in between it hands the baton back whenever nothing falls
  // due before the end of the test's current step.
  bool runUntil(const std::function<bool()>& done, std::optional<std::int64_t> deadline);

  // Test side.
  void start(std::function<void()> program);
  void advance(std::int64_t ms);
  // Unwinds a program that has not ended and waits for its thread.
  void stop();

  // Thrown on the program thread to unwind it when the test ends first.
  struct Shutdown {};

 private:
  enum class Turn { Test, Program };
  void handOver(Turn to);
  void park();

  std::int64_t now_ = 0;
  std::int64_t horizon_ = 0;
  std::uint64_t nextSeq_ = 1;
  std::map<std::pair<std::int64_t, std::uint64_t>, Task> queue_;
  std::map<TaskId, std::int64_t> dueOf_;

  std::mutex mutex_;
  std::condition_variable turnChanged_;
  Turn turn_ = Turn::Test;
  bool started_ = false;
  bool ended_ = false;
  bool stopping_ = false;
  std::exception_ptr failure_;
  std::thread thread_;
};

}  // namespace vesmo::sim
