#include "engine/Scheduler.h"

#include <algorithm>

#include "base/ScopeGuard.h"
#include "base/Singleton.h"
#include "engine/Stage.h"
#include "engine/Task.h"

namespace {

class FrameTimer : public Task {
public:
    FrameTimer(Node* node, std::function<void(Seconds)> function)
        : Task(Frames, node), function_(std::move(function)) {}

    void tick(double frameTime) override { function_(Seconds(frameTime)); }

private:
    std::function<void(Seconds)> function_;
};

class IntervalTimer : public Task {
public:
    IntervalTimer(Node* node, Seconds interval, std::function<void()> function,
                  Repetition repetition)
        : Task(Intervals, node),
          function_(std::move(function)),
          interval_(interval),
          remaining_(repetition) {}

    // Time spent waiting for the old interval counts towards one call, not a burst of them.
    void setInterval(Seconds interval) override {
        interval_ = interval;
        if (remaining_.delay <= 0) elapsed_ = std::min<double>(elapsed_, interval);
    }

    void tick(double time) override {
        elapsed_ += time;
        do {
            const double due = remaining_.delay > 0 ? remaining_.delay : interval_;
            if (elapsed_ + kTimeTolerance < due) return;
            elapsed_ -= due;
            fire();
        } while (!ended && interval_ > kTimeTolerance);
    }

private:
    // The timer ends before its last call, which may then schedule the same key anew. The time
    // past its moment that is left counts towards the next call, and towards what this one starts.
    void fire() {
        remaining_.delay = 0;
        if (remaining_.repeats && --*remaining_.repeats < 0) end();
        if (function_) scheduler().callLate(std::max(elapsed_, 0.0), function_);
    }

    std::function<void()> function_;
    Seconds interval_;
    Repetition remaining_;
    double elapsed_ = 0;
};

bool isDue(const Task& task) {
    return !task.ended && (!task.node || (task.node->isOnStage() && !task.node->isPaused()));
}

}  // namespace

Timers::~Timers() {
    cancelAllTimers();
}

void Timers::after(Seconds delay, std::function<void()> function, std::string key) {
    every(delay, std::move(function), std::move(key), {.repeats = 0});
}

void Timers::every(Seconds interval, std::function<void()> function, std::string key,
                   Repetition repetition) {
    if (Task* timer = pending(key)) return timer->setInterval(interval);
    keep(std::make_shared<IntervalTimer>(node_, interval, std::move(function), repetition),
         std::move(key));
}

void Timers::everyFrame(std::function<void(Seconds)> function, std::string key) {
    if (pending(key)) return;
    keep(std::make_shared<FrameTimer>(node_, std::move(function)), std::move(key));
}

bool Timers::hasTimer(const std::string& key) const {
    return pending(key) != nullptr;
}

void Timers::cancelTimer(const std::string& key) {
    if (Task* timer = pending(key)) timer->end();
}

void Timers::cancelAllTimers() {
    for (const auto& timer : std::exchange(timers_, {})) timer->end();
}

Task* Timers::pending(const std::string& key) const {
    if (key.empty()) return nullptr;
    for (const auto& timer : timers_) {
        if (!timer->ended && timer->key == key) return timer.get();
    }
    return nullptr;
}

void Timers::keep(std::shared_ptr<Task> timer, std::string key) {
    std::erase_if(timers_, [](const auto& old) { return old->ended; });
    timer->key = std::move(key);
    scheduler().add(timer);
    timers_.push_back(std::move(timer));
}

void Scheduler::add(const std::shared_ptr<Task>& task) {
    task->since = frame_;
    task->head = task->phase == Task::Frames ? 0 : late_;
    phases_[task->phase].push_back(task);
    if (task->phase == Task::Actions) unbegun_.push_back(task);
}

void Scheduler::advance(Task& task, double time) {
    const Ref<Node> node = task.node;
    const auto tick = [&] { task.tick(time); };
    if (!node || !node->isLeaving()) {
        stage().guard(tick);
    } else if (!stage().guardLeaving(tick)) {
        node->pause();
    }
}

void Scheduler::openFrame() {
    ++frame_;
    isInFrame_ = true;
}

// What this frame started waits for the next; the tasks that are added meanwhile are this frame's.
void Scheduler::tick(Seconds frameTime) {
    for (auto& tasks : phases_) {
        for (std::size_t i = 0; i < tasks.size(); ++i) {
            const std::shared_ptr<Task> task = tasks[i].lock();
            if (!task || task->since == frame_ || !isDue(*task)) continue;
            advance(*task, frameTime + std::exchange(task->head, 0));
        }
    }
    for (auto& tasks : phases_) {
        std::erase_if(tasks, [](const std::weak_ptr<Task>& weak) {
            const auto task = weak.lock();
            return !task || task->ended;
        });
    }
}

void Scheduler::closeFrame(bool startsActions) {
    if (startsActions) startActions();
    isInFrame_ = false;
}

void Scheduler::settle() {
    if (!isInFrame_) startActions();
}

// Each action that can act and has not yet is given the time since its moment, which is none
// unless a late callback started it. Those that wait for the stage stay for a later settling.
void Scheduler::startActions() {
    for (int round = 0; round < kMostRounds && !unbegun_.empty(); ++round) {
        std::vector<std::weak_ptr<Task>> waiting;
        for (const auto& weak : std::exchange(unbegun_, {})) {
            const std::shared_ptr<Task> task = weak.lock();
            if (!task || task->ended || task->hasBegun()) continue;
            if (!isDue(*task)) {
                waiting.push_back(task);
                continue;
            }
            advance(*task, std::exchange(task->head, 0));
        }
        const bool startedMore = !unbegun_.empty();
        unbegun_.insert(unbegun_.begin(), waiting.begin(), waiting.end());
        if (!startedMore) return;
    }
}

void Scheduler::callLate(double late, const std::function<void()>& call) {
    const ScopeGuard restore([this, outer = std::exchange(late_, late)] { late_ = outer; });
    call();
}

Scheduler& scheduler() {
    return singleton<Scheduler>();
}
