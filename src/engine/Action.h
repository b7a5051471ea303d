// What a node can do over time. An `Action` is an immutable score: every `Node::run` plays a fresh
// copy, so one action can be kept, run again and given to many nodes. "Actions.h" has the
// vocabulary.
#pragma once

#include <concepts>
#include <functional>
#include <memory>

#include "base/Geometry.h"

class Node;

// One run of an action on a node.
struct Playback {
    Node& node;
    bool stopped = false;   // no further step may run
    bool lastTick = false;  // ends when the steps that are due now have run
    double late = 0;        // seconds since the step now played was due; what it starts counts so
};

// A step of a score. Subclass `TimedStep` unless the step is made of other steps.
class Step {
public:
    virtual ~Step() = default;
    virtual std::unique_ptr<Step> copy() const = 0;
    // In seconds; infinite for an endless step.
    virtual double duration() const = 0;
    virtual void begin(Playback& playback) = 0;
    // `time` ends at exactly `duration()`; an easing may take it beyond either end on the way.
    virtual void seek(Playback& playback, double time) = 0;
};

// A step with a length and a progress: `class Hop : public TimedStep<Hop>`, run as `Hop(0.5f)`.
template <class Self>
class TimedStep : public Step {
public:
    explicit TimedStep(Seconds duration) : duration_(duration > 0 ? duration : 0) {}

    std::unique_ptr<Step> copy() const final {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }
    double duration() const final { return duration_; }
    void begin(Playback& playback) final { start(playback.node); }
    void seek(Playback& playback, double time) final {
        update(playback.node, time == duration_ || duration_ == 0 ? 1 : float(time / duration_));
    }

protected:
    virtual void start(Node&) {}
    // The last call has exactly t = 1.
    virtual void update(Node& node, float t) = 0;

private:
    double duration_;
};

class Action {
public:
    // The null action: running, stopping or sequencing it does nothing.
    Action() = default;
    Action(const Step& step) : step_(step.copy()) {}
    // Any function is an action that takes no time.
    template <std::invocable Function>
    Action(Function function) : Action(calling(std::move(function))) {}

    explicit operator bool() const { return step_ != nullptr; }
    // Copies of an action are equal to it.
    bool operator==(const Action&) const = default;
    Seconds duration() const { return step_ ? Seconds(step_->duration()) : 0; }
    std::unique_ptr<Step> instantiate() const;

private:
    static Action calling(std::function<void()> function);

    std::shared_ptr<const Step> step_;
};
