// The actions that arrange other actions in time, and those that take none.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Actions.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"
#include "engine/Task.h"

namespace {

// Infinity serves as a length without special cases in sums and maxima, and playTo never reaches
// it.
constexpr double kEndless = std::numeric_limits<double>::infinity();

// One run of an inner action: begun when it is first reached, and finished at most once.
class Voice {
public:
    explicit Voice(const Action& action) : step_(action.instantiate()) {}
    // A copy counts as neither begun nor finished, whereas a compound's own counters are copied as
    // they stand; so copy a step before it plays.
    Voice(const Voice& other) : step_(other.step_->copy()) {}
    // Repeat puts a fresh round in place with this; the flags come along, so the new round is
    // unbegun.
    Voice& operator=(Voice&&) = default;

    double duration() const { return step_->duration(); }

    void seek(Playback& playback, double time) {
        if (finished_ || playback.stopped) return;
        // Beginning waits for the first seek, so a step in a sequence begins only after the
        // earlier ones have had their effect.
        if (!std::exchange(begun_, true)) step_->begin(playback);
        step_->seek(playback, time);
    }

    void finish(Playback& playback) {
        // Seeking to the exact length lands the step on its end even when the tick overshot it.
        seek(playback, duration());
        finished_ = true;
    }

    // Plays up to `time`, and answers whether that was the end. What the last of it starts counts
    // from its end, however far past that `time` lies.
    bool playTo(Playback& playback, double time) {
        if (time + kTimeTolerance >= duration()) {
            // A step of length 1 played to 1.05 adds 0.05 to the lateness while it finishes. The
            // old value is put back afterwards, since the next voice works out its own. The
            // maximum covers a time that is within the tolerance but still short of the end.
            const double late =
                std::exchange(playback.late, playback.late + std::max(time - duration(), 0.0));
            finish(playback);
            playback.late = late;
        } else {
            // An unbegun voice starts no earlier than 0, while a begun one may be taken below 0 by
            // an easing that swings back.
            seek(playback, begun_ ? time : std::max(time, 0.0));
        }
        return finished_;
    }

private:
    std::unique_ptr<Step> step_;
    bool begun_ = false;
    bool finished_ = false;
};

template <class Self>
class Compound : public Step {
public:
    std::unique_ptr<Step> copy() const final {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }
    double duration() const final { return duration_; }
    // Nothing to do, for the voices inside begin themselves when they are reached.
    void begin(Playback&) final {}

protected:
    double duration_ = 0;
};

class Instant : public Compound<Instant> {
public:
    explicit Instant(std::function<void(Playback&)> effect) : effect_(std::move(effect)) {}

    void seek(Playback& playback, double) override {
        // Marked before the effect runs, so that neither later seeks nor one made by the effect
        // itself can fire it twice.
        if (std::exchange(done_, true)) return;
        scheduler().callLate(playback.late, [&] { effect_(playback); });
    }

private:
    std::function<void(Playback&)> effect_;
    bool done_ = false;
};

class Sequence : public Compound<Sequence> {
public:
    explicit Sequence(const std::vector<Action>& steps) : voices_(steps.begin(), steps.end()) {
        for (const Voice& voice : voices_) duration_ += voice.duration();
    }

    void seek(Playback& playback, double time) override {
        // One seek may finish several steps. With lengths 1 and 2 at time 1.5, the first finishes,
        // nextStart_ becomes 1 and the second plays to 0.5. A finished step is not entered again
        // if time runs back.
        while (next_ < voices_.size() && voices_[next_].playTo(playback, time - nextStart_)) {
            nextStart_ += voices_[next_++].duration();
        }
    }

private:
    std::vector<Voice> voices_;
    std::size_t next_ = 0;
    double nextStart_ = 0;
};

class Together : public Compound<Together> {
public:
    explicit Together(const std::vector<Action>& steps) : voices_(steps.begin(), steps.end()) {
        for (const Voice& voice : voices_) duration_ = std::max(duration_, voice.duration());
    }

    // The longest voices follow an easing past the end and back; the shorter ones finish.
    void seek(Playback& playback, double time) override {
        for (Voice& voice : voices_) {
            // Exact comparison works because duration_ is a copy of one of these values, infinity
            // included.
            if (voice.duration() == duration_) {
                voice.seek(playback, time);
            } else {
                voice.playTo(playback, time);
            }
        }
    }

private:
    std::vector<Voice> voices_;
};

class Repeat : public Compound<Repeat> {
public:
    Repeat(Action action, double times) : action_(action), round_(action), roundsLeft_(times) {
        // Endless is set apart because a round of length 0 times infinity would be no number.
        duration_ = times == kEndless ? kEndless : round_.duration() * times;
    }

    void seek(Playback& playback, double time) override {
        // Three rounds of 0.5 at time 1.2 finish two and play the third to 0.2. The check for a
        // stop is needed because a stopped voice still reports its end, which would keep an
        // endless repeat looping here.
        while (roundsLeft_ > 0 && !playback.stopped &&
               round_.playTo(playback, time - roundStart_)) {
            // Infinity less one is still infinity, so an endless repeat needs no flag of its own.
            --roundsLeft_;
            roundStart_ += round_.duration();
            round_ = Voice(action_);
            // An endless repeat of a round without length plays one round per seek; otherwise this
            // loop would not return.
            const bool wouldNeverEnd = duration_ == kEndless && round_.duration() < kTimeTolerance;
            if (wouldNeverEnd || playback.lastTick) return;
        }
    }

private:
    Action action_;
    Voice round_;
    double roundsLeft_;
    double roundStart_ = 0;
};

class Eased : public Compound<Eased> {
public:
    Eased(const Action& action, Curve curve) : voice_(action), curve_(std::move(curve)) {
        duration_ = voice_.duration();
    }

    void seek(Playback& playback, double time) override {
        const bool isOnTheWay = 0 < time && time < duration_ && duration_ != kEndless;
        // The curve is asked only strictly between the ends, so the action starts and ends exactly
        // whatever the curve gives there. An endless action bypasses it, as infinity times 0 is no
        // number.
        voice_.seek(playback, isOnTheWay ? duration_ * curve_(float(time / duration_))
                                         : std::clamp(time, 0.0, duration_));
    }

private:
    Voice voice_;
    Curve curve_;
};

class Redirected : public Compound<Redirected> {
public:
    Redirected(Node* node, const Action& action) : node_(node), voice_(action) {
        duration_ = voice_.duration();
    }

    void seek(Playback&, double time) override {
        // The reference is held through the seek, as the action may remove the node. If the node
        // is already gone nothing plays, though the length still counts.
        const Ref<Node> node = node_.get();
        if (!node) return;
        // The target gets a playback of its own, so stopping it does not stop the action around
        // it.
        Playback playback{*node};
        voice_.seek(playback, time);
    }

private:
    Weak<Node> node_;
    Voice voice_;
};

}  // namespace

Action withNode(std::function<void(Node&)> function) {
    return Instant(
        [function = std::move(function)](Playback& playback) { function(playback.node); });
}

Action removeSelf() {
    return Instant([](Playback& playback) {
        playback.node.removeFromParent();
        // Cleared after the removal, so that the steps following in a sequence still play in this
        // tick; lastTick then keeps a Repeat from playing another round.
        playback.stopped = false;
        playback.lastTick = true;
    });
}

Action sequence(std::vector<Action> steps) {
    return Sequence(steps);
}

Action together(std::vector<Action> steps) {
    return Together(steps);
}

Action repeat(Action action, int times) {
    return times > 0 ? Action(Repeat(std::move(action), times)) : wait(0);
}

Action forever(Action action) {
    return Repeat(std::move(action), kEndless);
}

Action onNode(Node* node, Action action) {
    return Redirected(node, action);
}

Action ease(Action action, Curve curve) {
    return Eased(action, std::move(curve));
}

Action easeIn(Action action, float rate) {
    return ease(std::move(action), curve::in(rate));
}

Action easeOut(Action action, float rate) {
    return ease(std::move(action), curve::out(rate));
}

Action easeInOut(Action action, float rate) {
    return ease(std::move(action), curve::inOut(rate));
}
