// The engine's own: something that the scheduler advances once a frame.
#pragma once

#include <string>

#include "engine/Action.h"

class Task {
public:
    enum Phase { Actions, Frames, Intervals };

    Task(Phase phase, Node* node) : phase(phase), node(node) {}
    virtual ~Task() = default;

    virtual void tick(Seconds frameTime) = 0;
    virtual void setInterval(Seconds) {}
    virtual void end() { ended = true; }

    const Phase phase;
    Node* const node;  // null for a service's timer; ends its tasks before it goes
    std::string key;
    bool ended = false;
};

class RunningAction : public Task {
public:
    RunningAction(Node& node, Action action, int tag);

    void tick(Seconds frameTime) override;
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
