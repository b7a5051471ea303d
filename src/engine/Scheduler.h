// Time in the engine. Each frame runs the actions, then the per-frame functions, then the timers,
// each kind in the order in which it was scheduled.
//
// A frame is a moment, and so is each event between two frames, which belongs to the frame before:
// a touch there is as of that frame. What is started in a moment counts its time from it, so the
// frame in which it was started gives it none: its timed steps begin with the next frame. What an
// action does at once is done as the moment that started it closes, in one place for every way
// into a moment.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Action.h"

class Node;
class Task;

struct Repetition {
    std::optional<int> repeats;  // fires this often after the first time; for ever if not given
    Seconds delay = 0;           // before the first time, in place of the interval
};

// The timers of one owner, which end with it. Every node is one; a service holds one as a member.
// Scheduling a key that is pending only changes its interval. The empty key is never pending.
class Timers {
public:
    Timers() = default;
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;
    ~Timers();

    void after(Seconds delay, std::function<void()> function, std::string key = {});
    void every(Seconds interval, std::function<void()> function, std::string key = {},
               Repetition repetition = {});
    // The function is given the length of the frame.
    void everyFrame(std::function<void(Seconds)> function, std::string key = {});

    bool hasTimer(const std::string& key) const;
    void cancelTimer(const std::string& key);
    void cancelAllTimers();

protected:
    // A node's timers stand still while it is paused or off stage.
    explicit Timers(Node* node) : node_(node) {}

private:
    Task* pending(const std::string& key) const;
    void keep(std::shared_ptr<Task> timer, std::string key);

    Node* node_ = nullptr;
    std::vector<std::shared_ptr<Task>> timers_;
};

class Scheduler {
public:
    // Starts the task in the moment that is running: it counts its time from there.
    void add(const std::shared_ptr<Task>& task);

    // Runs what comes in from outside the frames: a touch, a key, a host's report. Between two
    // frames it is a moment of its own, which belongs to the frame before; within a frame, or
    // within another such call, it is part of that moment.
    void receive(const std::function<void()>& event);
    // A frame, one moment: the clock moves on by `time` (none while frames are stopped), and then
    // `frame` runs. Its `tick` advances what was started before it; what is started in it waits
    // for the next frame.
    void runFrame(Seconds time, const std::function<void()>& frame);
    void tick();

    // Calls back as of a moment `late` seconds before the present one, where the callback was due:
    // what it starts counts its time from there.
    void callLate(double late, const std::function<void()>& call);

private:
    // How many times one settling goes on to the actions run by those it started. A chain of
    // actions that run each other at once and goes on for longer is reported and broken, since it
    // would hold the frame for ever.
    static constexpr int kMostRounds = 100;

    static void advance(Task& task, double time);
    void settle();
    static void reportRunaway(const Task& task);

    std::array<std::vector<std::weak_ptr<Task>>, 3> phases_;
    // Started in the moment that runs, and given to the phases as it closes.
    std::vector<std::weak_ptr<Task>> arrivals_;
    // Actions that could not act yet: off stage, paused, or while frames are stopped.
    std::vector<std::weak_ptr<Task>> waiting_;
    double clock_ = 0;       // seconds of frames, scaled, up to the present one
    double late_ = 0;        // how long before the present the running callback was due
    Seconds frameTime_ = 0;  // the present frame's step of the clock
    int depth_ = 0;          // of moments that have been opened and not yet closed
};

Scheduler& scheduler();
