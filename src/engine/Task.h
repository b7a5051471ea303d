// The engine's own: something that the scheduler advances once a frame.
//
// Each task counts its time from the moment in which it was started. The scheduler gives it none
// in the frame that started it: `since` names that frame, and `head` is how long before that
// frame's moment the callback that started it was due, so that a chain of them does not drift.
#pragma once

#include <string>

#include "engine/Action.h"

class Task {
public:
    enum Phase { Actions, Frames, Intervals };

    Task(Phase phase, Node* node) : phase(phase), node(node) {}
    virtual ~Task() = default;

    // `time` is what has passed since the last tick, or since the task's moment at the first.
    virtual void tick(double time) = 0;
    virtual void setInterval(Seconds) {}
    virtual void end() { ended = true; }
    // Whether it has had a tick yet.
    virtual bool hasBegun() const { return true; }

    const Phase phase;
    Node* const node;  // null for a service's timer; ends its tasks before it goes
    std::string key;
    bool ended = false;
    long since = 0;   // the frame that started it
    double head = 0;  // seconds that had passed since its moment when it was started
};

class RunningAction : public Task {
public:
    RunningAction(Node& node, Action action, int tag);

    void tick(double time) override;
    void end() override;
    bool hasBegun() const override { return begun_; }

    const Action action;
    const int tag;

private:
    Playback playback_;
    std::unique_ptr<Step> step_;
    double elapsed_ = 0;
    bool begun_ = false;
};

// Sums of frame times fall a hair short of round numbers; within this, in seconds, a time is due.
inline constexpr double kTimeTolerance = 1e-5;
