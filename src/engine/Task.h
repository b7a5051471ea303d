// The engine's own: something that the scheduler advances once a frame.
//
// Each task has one start on the scheduler's clock: the moment in which the callback that started
// it was due, however late that callback ran, so that a chain of them does not drift. It is
// advanced from there, first in the frame after the one that started it.
#pragma once

#include <string>

#include "engine/Action.h"

class Task {
public:
    enum Phase { Actions, Frames, Intervals };

    Task(Phase phase, Node* node) : phase(phase), node(node) {}
    virtual ~Task() = default;

    // `time` is what has passed since the last tick, or since the task's start at the first.
    virtual void tick(double time) = 0;
    virtual void setInterval(Seconds) {}
    virtual void end() { ended = true; }

    const Phase phase;
    Node* const node;  // null for a service's timer; ends its tasks before it goes
    std::string key;
    bool ended = false;
    // How far on the scheduler's clock it has been advanced, or passed over; at first its start.
    double reached = 0;
};

class RunningAction : public Task {
public:
    RunningAction(Node& node, Action action, int tag);

    void tick(double time) override;
    void end() override;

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
