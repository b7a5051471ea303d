#include "base/Log.h"
#include "engine/StageFixture.h"
#include "engine/VideoView.h"
#include "support/TimingProbe.h"

namespace {

// A scene that does something as it enters.
class Entering : public Scene {
public:
    explicit Entering(std::function<void(Node&)> onEnter) : onEnter_(std::move(onEnter)) {}

protected:
    void onEnter() override { onEnter_(*this); }

private:
    std::function<void(Node&)> onEnter_;
};

class MomentTest : public StageFixture {
protected:
    void step() {
        ++frame;
        stage().step();
    }
    void pass(Seconds time) {
        for (long frames = std::lround(time * 60); frames > 0; --frames) step();
    }

    int frame = 0;
};

// Every way into a frame: what it starts counts from the moment in which it came.
TEST_F(MomentTest, WhatEachWayInStartsActsAtOnceAndTakesTimeFromTheNextFrame) {
    using Start = std::function<void(Node&)>;
    struct Way {
        const char* name;
        std::function<void(Node& target, const Start& start)> enter;
    };
    const Way ways[] = {
        {"a touch",
         [](Node& target, const Start& start) {
             target.listen({.began = [&target, start](const Touch&) {
                 start(target);
                 return true;
             }});
             tap({10, 10});
         }},
        {"a key",
         [](Node& target, const Start& start) {
             target.listenToKeys({.pressed = [&target, start](Key) { start(target); }});
             input().keyDown(Key::Back);
         }},
        {"a posted call",
         [](Node& target, const Start& start) {
             runOnMainThread([&target, start] { start(target); });
         }},
        {"a call in an action",
         [](Node& target, const Start& start) {
             target.run(sequence(wait(0.1f), [&target, start] { start(target); }));
         }},
        {"a timer",
         [](Node& target, const Start& start) {
             target.after(0.1f, [&target, start] { start(target); });
         }},
        {"a per-frame function",
         [](Node& target, const Start& start) {
             target.everyFrame(
                 [&target, start](Seconds) {
                     start(target);
                     target.cancelTimer("once");
                 },
                 "once");
         }},
        {"the end of a video",
         [](Node& target, const Start& start) {
             auto* view = target.add(create<VideoView>());
             view->setListener([&target, start](VideoEvent event) {
                 if (event == VideoEvent::Completed) start(target);
             });
             view->setSource("no such film.mp4");
             view->play();
         }},
        {"a node given them off stage, as it is added",
         [](Node& target, const Start& start) {
             target.after(0.1f, [&target, start] {
                 const auto child = create<Node>();
                 start(*child);
                 target.add(child);
             });
         }},
        {"a scene's entrance",
         [](Node&, const Start& start) { stage().push(create<Entering>(start)); }},
    };
    for (const Way& way : ways) {
        Node* target = scene->add(create<Node>());
        TimingProbe probe([this] { return frame; });
        way.enter(*target, [&probe](Node& node) { probe.start(node); });
        pass(1);
        EXPECT_TRUE(probe.hasStarted()) << way.name;
        EXPECT_EQ(probe.frames(), TimingProbe::kExpected) << way.name;
        if (stage().depth() > 1) stage().pop();
        target->removeFromParent();
        step();
    }
}

// Links of 0.29 s, 17.4 frames each, of every kind, each started by the last: the n-th acts in
// the first frame at or after n times 0.29 s, as though it had been laid out in one sequence.
TEST_F(MomentTest, AChainOfTimelinesStartedByEachOtherKeepsItsTimes) {
    constexpr Seconds kLink = 0.29f;
    constexpr int kLinks = 12;
    std::vector<int> frames;
    int first = -1;
    std::function<void()> next = [&] {
        if (first < 0) first = frame;
        frames.push_back(frame - first);
        if (int(frames.size()) == kLinks) return;
        switch (frames.size() % 3) {
            case 0:
                scene->after(kLink, next);
                break;
            case 1:
                scene->run(sequence(wait(kLink), next));
                break;
            default:
                // A sequence that opens with a call, and a wait that its tween leaves over.
                scene->run(
                    sequence([] {}, tween(kLink / 2, 0, 1, [](float) {}), wait(kLink / 2), next));
        }
    };
    runOnMainThread([&] { scene->run(Action(next)); });
    pass(kLink * kLinks + 1);

    std::vector<int> expected;
    for (int link = 0; link < kLinks; ++link) {
        expected.push_back(int(std::ceil(link * double(kLink) * 60 - 1e-3)));
    }
    EXPECT_EQ(frames, expected);
}

// An action that runs itself again at once would hold its moment for ever: after a hundred rounds
// the chain is broken, and the first time that it is said in one line that names its node's class.
TEST_F(MomentTest, AChainOfActionsThatRunEachOtherAtOnceIsReportedAndBroken) {
    std::vector<std::string> lines;
    setLogSink([&](LogLevel, const std::string& line) { lines.push_back(line); });
    int runs = 0;
    std::function<void()> again = [&] {
        ++runs;
        scene->run(Action(again));
    };
    scene->run(Action(again));
    step();
    step();
    EXPECT_EQ(runs, 100);
    EXPECT_EQ(scene->actionCount(), 0);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines.front().find("Scene"), std::string::npos) << lines.front();

    scene->listen({.began = [&](const Touch&) {
        scene->run(Action(again));
        return true;
    }});
    tap({10, 10});
    EXPECT_EQ(runs, 200);
    EXPECT_EQ(lines.size(), 1u);
}

}  // namespace
