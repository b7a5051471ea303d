#include "engine/Scheduler.h"

#include <algorithm>

#include "base/Singleton.h"
#include "engine/Stage.h"
#include "engine/Task.h"

namespace {

class FrameTimer : public Task {
public:
    FrameTimer(Node* node, std::function<void(Seconds)> function)
        : Task(Frames, node), function_(std::move(function)) {}

    void tick(Seconds frameTime) override { function_(frameTime); }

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

    void tick(Seconds frameTime) override {
        elapsed_ += frameTime;
        do {
            const double due = remaining_.delay > 0 ? remaining_.delay : interval_;
            if (elapsed_ + kTimeTolerance < due) return;
            elapsed_ -= due;
            fire();
        } while (!ended && interval_ > kTimeTolerance);
    }

private:
    // The timer ends before its last call, which may then schedule the same key anew.
    void fire() {
        remaining_.delay = 0;
        if (remaining_.repeats && --*remaining_.repeats < 0) end();
        if (function_) function_();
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
    phases_[task->phase].push_back(task);
}

void Scheduler::advance(Task& task, Seconds frameTime) {
    const Ref<Node> node = task.node;
    const auto tick = [&] { task.tick(frameTime); };
    if (!node || !node->isLeaving()) {
        stage().guard(tick);
    } else if (!stage().guardLeaving(tick)) {
        node->pause();
    }
}

void Scheduler::tick(Seconds frameTime) {
    // What is scheduled during this frame starts with the next one.
    const std::array counts{phases_[0].size(), phases_[1].size(), phases_[2].size()};
    for (std::size_t phase = 0; phase < phases_.size(); ++phase) {
        for (std::size_t i = 0; i < counts[phase]; ++i) {
            const std::shared_ptr<Task> task = phases_[phase][i].lock();
            if (!task || !isDue(*task)) continue;
            advance(*task, frameTime);
        }
    }
    for (auto& tasks : phases_) {
        std::erase_if(tasks, [](const std::weak_ptr<Task>& weak) {
            const auto task = weak.lock();
            return !task || task->ended;
        });
    }
}

Scheduler& scheduler() {
    return singleton<Scheduler>();
}
