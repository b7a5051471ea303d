#include "engine/Scheduler.h"

#include <algorithm>

#include "base/Log.h"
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
    // A task starts in the moment its starter was due, however late that ran.
    task->reached = clock_ - late_;
    arrivals_.push_back(task);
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

void Scheduler::receive(const std::function<void()>& event) {
    {
        const ScopeGuard close([this] { --depth_; });
        ++depth_;
        event();
    }
    if (depth_ == 0) settle();
}

// What was started outside any moment, as a program sets up its first scene, belongs to the moment
// between the last frame and this one, which closes as this one opens.
void Scheduler::runFrame(Seconds time, const std::function<void()>& frame) {
    if (depth_ == 0) settle();
    clock_ += time;
    frameTime_ = time;
    receive(frame);
}

// Only what was started before this frame is in the phases: the rest arrives as it closes. What is
// passed over, off stage or paused, loses the time; a per-frame function is given the frame's.
void Scheduler::tick() {
    for (auto& tasks : phases_) {
        for (std::size_t i = 0; i < tasks.size(); ++i) {
            const std::shared_ptr<Task> task = tasks[i].lock();
            if (!task) continue;
            const double time = clock_ - std::exchange(task->reached, clock_);
            if (isDue(*task)) advance(*task, task->phase == Task::Frames ? frameTime_ : time);
        }
    }
    for (auto& tasks : phases_) {
        std::erase_if(tasks, [](const std::weak_ptr<Task>& weak) {
            const auto task = weak.lock();
            return !task || task->ended;
        });
    }
}

// As the outermost moment closes, what was started in it joins the phases, and each action that can
// act does at once what it does in the time since its start: none, unless a late callback started
// it. What that runs joins in the next round, and so may an action that waited for its node to come
// on stage, which counts from the moment in which it finds it there.
void Scheduler::settle() {
    const ScopeGuard close([this] { ++depth_; }, [this] { --depth_; });
    for (const auto& weak : waiting_) {
        if (const std::shared_ptr<Task> task = weak.lock()) task->reached = clock_;
    }
    for (int round = 0; round == 0 || !arrivals_.empty(); ++round) {
        std::vector<std::weak_ptr<Task>> tasks = std::exchange(waiting_, {});
        tasks.insert(tasks.end(), arrivals_.begin(), arrivals_.end());
        arrivals_.clear();
        for (const auto& weak : tasks) {
            const std::shared_ptr<Task> task = weak.lock();
            if (!task || task->ended) continue;
            if (task->phase != Task::Actions) {
                phases_[task->phase].push_back(task);
            } else if (!isDue(*task) || stage().isStopped()) {
                waiting_.push_back(task);
            } else if (round == kMostRounds) {
                reportRunaway(*task);
                task->end();
            } else {
                phases_[Task::Actions].push_back(task);
                advance(*task, clock_ - std::exchange(task->reached, clock_));
            }
        }
    }
}

void Scheduler::reportRunaway(const Task& task) {
    logMessageOnce(LogLevel::Error,
                   fmt::format("actions on a {} ran each other at once {} times over in one "
                               "moment; the rest of that chain is dropped",
                               className(typeid(*task.node)), kMostRounds));
}

void Scheduler::callLate(double late, const std::function<void()>& call) {
    const ScopeGuard restore([this, outer = std::exchange(late_, late)] { late_ = outer; });
    call();
}

Scheduler& scheduler() {
    return singleton<Scheduler>();
}
