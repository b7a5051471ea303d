// Time in the engine. Each frame runs the actions, then the per-frame functions, then the timers,
// each kind in the order in which it was scheduled.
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
    void tick(Seconds frameTime);

private:
    static void advance(Task& task, Seconds frameTime);

    std::array<std::vector<std::weak_ptr<Task>>, 3> phases_;
};

Scheduler& scheduler();
