/*
 * Runs the program on its own thread in virtual time, the test and the program taking turns
 * through handOver. start and advance give the program the baton, and runUntil keeps it while
 * running due tasks from queue_, until nothing falls due by horizon_; then the program parks and
 * gives the baton back. dueOf_ maps each id to its due time so cancel can find the task's key.
 * stop sets stopping_ so that a parked program throws Shutdown and unwinds.
 */
#include "platform/sim/scheduler.h"

#include <algorithm>

namespace vesmo::sim {

Scheduler::~Scheduler() { stop(); }

void Scheduler::stop() {
  if (!thread_.joinable()) return;
  if (!ended_) {
    stopping_ = true;
    handOver(Turn::Program);
  }
  thread_.join();
}

Scheduler::TaskId Scheduler::post(std::int64_t due, Task task) {
  const TaskId id = nextSeq_++;
  // A due time in the past runs at the current time; ids rise, so tasks due at the same time run
  // in posting order.
  due = std::max(due, now_);
  queue_.emplace(std::pair(due, id), std::move(task));
  dueOf_.emplace(id, due);
  return id;
}

void Scheduler::cancel(TaskId id) {
  const auto it = dueOf_.find(id);
  if (it == dueOf_.end()) return;
  queue_.erase(std::pair(it->second, id));
  dueOf_.erase(it);
}

bool Scheduler::runUntil(const std::function<bool()>& done, std::optional<std::int64_t> deadline) {
  while (!done()) {
    if (stopping_) throw Shutdown{};
    const std::int64_t limit = deadline ? std::min(*deadline, horizon_) : horizon_;
    if (!queue_.empty() && queue_.begin()->first.first <= limit) {
      // The task leaves the queue before it runs, so it may post or cancel other tasks, and
      // cancelling itself finds nothing.
      auto node = queue_.extract(queue_.begin());
      dueOf_.erase(node.key().second);
      now_ = std::max(now_, node.key().first);
      node.mapped()();
    } else if (deadline && *deadline <= horizon_) {
      now_ = std::max(now_, *deadline);
      return false;
    } else {
      now_ = std::max(now_, horizon_);
      park();
    }
  }
  return true;
}

void Scheduler::start(std::function<void()> program) {
  started_ = true;
  thread_ = std::thread([this, program = std::move(program)] {
    {
      std::unique_lock lock(mutex_);
      turnChanged_.wait(lock, [this] { return turn_ == Turn::Program; });
    }
    try {
      program();
    } catch (const Shutdown&) {
    } catch (...) {
      // Any other exception is kept here and rethrown on the test side by advance.
      failure_ = std::current_exception();
    }
    std::lock_guard lock(mutex_);
    ended_ = true;
    turn_ = Turn::Test;
    turnChanged_.notify_all();
  });
  advance(0);
}

void Scheduler::advance(std::int64_t ms) {
  horizon_ = now_ + ms;
  if (!started_ || ended_) {
    now_ = horizon_;
    return;
  }
  handOver(Turn::Program);
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void Scheduler::handOver(Turn to) {
  std::unique_lock lock(mutex_);
  turn_ = to;
  turnChanged_.notify_all();
  // Handing to a program that has already ended returns at once, since nothing would hand the
  // baton back.
  turnChanged_.wait(lock, [this, to] { return turn_ != to || (to == Turn::Program && ended_); });
}

void Scheduler::park() {
  handOver(Turn::Test);
  if (stopping_) throw Shutdown{};
}

}  // namespace vesmo::sim
