// Time in the engine. Each frame runs the actions, then the per-frame functions, then the timers,
// each kind in the order in which it was scheduled.
//
// A frame is a moment, and so is the time between two frames, which belongs to the frame before:
// a touch there is as of that frame. What is started in a moment counts its time from it, so the
// frame in which it was started gives it none: its timed steps begin with the next frame. What an
// action does at once is done in its own moment, as that frame or touch ends.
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
    void add(const std::shared_ptr<Task>& task);

    // A frame: what is started from its opening on belongs to it. Its tick advances only what was
    // started before, and its closing lets the actions started in it act at once.
    void openFrame();
    void tick(Seconds frameTime);
    void closeFrame(bool startsActions = true);
    // Between frames, as a touch has been handled: the actions that it ran act at once. Inside a
    // frame they wait for its close.
    void settle();

    // Calls back as of a moment `late` seconds before the present one, where the callback was due:
    // what it starts counts its time from there.
    void callLate(double late, const std::function<void()>& call);

private:
    // How many times one settling goes on to the actions run by those it started, so that actions
    // that run each other at once cannot hold a frame for ever.
    static constexpr int kMostRounds = 100;

    static void advance(Task& task, double time);
    void startActions();

    std::array<std::vector<std::weak_ptr<Task>>, 3> phases_;
    std::vector<std::weak_ptr<Task>> unbegun_;  // actions that have not acted yet
    long frame_ = 0;
    bool isInFrame_ = false;
    double late_ = 0;
};

Scheduler& scheduler();
