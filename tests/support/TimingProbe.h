// Starts one of each thing that takes time on a node, and notes the frame in which each of them
// acts, counted from the start. Whatever way into a frame starts it, the notes are the same.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/Actions.h"
#include "engine/Node.h"

class TimingProbe {
public:
    using Frames = std::map<std::string, int>;

    // What every way in must give: the steps without a wait in the moment itself, timed ones with
    // the frames that follow it.
    inline static const Frames kExpected{
        {"at once", 0}, {"after no wait", 0},     {"per frame", 1},    {"timer of no delay", 1},
        {"timer", 30},  {"half a second on", 30}, {"after a call", 30}};

    // `frame` tells the number of the frame now running, or of the last one between frames.
    explicit TimingProbe(std::function<int()> frame) : frame_(std::move(frame)) {}

    void start(Node& node) {
        start_ = frame_();
        node.run(sequence(note("at once"), wait(0.5f), note("after a call")));
        node.run(sequence(wait(0.5f), note("half a second on")));
        node.run(sequence(wait(0), note("after no wait")));
        node.after(0.5f, note("timer"));
        node.after(0, note("timer of no delay"));
        node.everyFrame(
            [this, &node](Seconds) {
                note("per frame")();
                node.cancelTimer(kFrameKey);
            },
            kFrameKey);
    }

    bool hasStarted() const { return start_ >= 0; }
    const Frames& frames() const { return frames_; }

private:
    static constexpr char kFrameKey[] = "probe";

    std::function<void()> note(std::string what) {
        return [this, what] { frames_.emplace(what, frame_() - start_); };
    }

    std::function<int()> frame_;
    int start_ = -1;
    Frames frames_;
};
