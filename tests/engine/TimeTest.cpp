/*
 * Checks actions, curves and timers against frames of a sixtieth of a second. The fixture plays
 * whole frames, while many of the lengths here end between two of them, so the tests show that a
 * step ends exactly and that left-over time goes to the next one. They also cover steps that are
 * copied for each run, and nodes, actions and timers that are removed or replaced while they run.
 */
#include <map>

#include "engine/StageFixture.h"

namespace {

class TimeTest : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        node = scene->add(create<Node>());
    }

    Node* node = nullptr;
};

TEST_F(TimeTest, EveryCurveRunsFromZeroToOneWithoutAJump) {
    using namespace curve;
    const Curve curves[] = {in(3),     out(2),    inOut(2),       quarticOut,  sineInOut,
                            backInOut, bounceOut, exponentialOut, elasticIn(), elasticInOut()};
    for (const Curve& curve : curves) {
        EXPECT_NEAR(curve(0), 0, 1e-3);
        EXPECT_NEAR(curve(1), 1, 1e-3);
        // A change of 0.05 in a thousandth allows a slope of 50, so steep curves pass and a jump
        // fails.
        for (float t = 0; t < 0.999f; t += 0.001f) EXPECT_NEAR(curve(t), curve(t + 0.001f), 0.05);
    }
}

TEST_F(TimeTest, ActionsOvershootWhenEasedAndEndExactly) {
    // 0.37 seconds are 22.2 frames. The end falls between two frames and must still be met
    // exactly, after going past 700 on the way.
    node->run(ease(together(moveTo(0.37f, {0.1f, 700}), scaleTo(0.37f, 3)), curve::backOut));
    int runningAtTheEnd = 0;
    node->run(tween(0.37f, 0, 1, [&](float value) {
        // The eased pair was started first and ends in the same frame, so it is already gone from
        // the count.
        if (value == 1) runningAtTheEnd = node->actionCount();
    }));
    node->run(fadeTo(0, 10));
    play(0.25f);
    EXPECT_GT(node->position().y, 700);
    EXPECT_EQ(node->opacity(), 10);
    play(0.15f);
    EXPECT_EQ(node->position(), Vec2(0.1f, 700));
    EXPECT_EQ(node->scale(), 3);
    EXPECT_EQ(runningAtTheEnd, 1);  // the tween itself, in its last update
    EXPECT_EQ(node->actionCount(), 0);
}

TEST_F(TimeTest, ZeroLengthActionsApplyTheirEndAndFadesStartWhereTheyAre) {
    node->setOpacity(100);
    node->run(together(moveTo(0, {5, 5}), scaleBy(0, 2), tintTo(0, Color::Red), fadeTo(0, 40)));
    stage().step();
    EXPECT_EQ(node->position(), Vec2(5, 5));
    EXPECT_EQ(node->scale(), 2);
    EXPECT_EQ(node->color(), Color::Red);
    EXPECT_EQ(node->opacity(), 40);

    node->run(fadeOut(1));
    play(0.5f);
    EXPECT_NEAR(node->opacity(), 20, 1);
}

// A node whose setters are overridden, as for a shadow that follows it or a card that shows its
// back once it is turned half way.
class Watched : public Node {
public:
    explicit Watched(std::vector<std::string>& diary) : diary_(diary) {}

    void setPosition(Vec2 position) override {
        note("position");
        Node::setPosition(position);
    }
    void setOpacity(int opacity) override {
        note("opacity");
        Node::setOpacity(opacity);
    }
    void setVisible(bool visible) override {
        note("visible");
        Node::setVisible(visible);
    }
    void setRotation3D(Vec3 degrees) override {
        note("rotation");
        Node::setRotation3D(degrees);
    }

private:
    void note(const std::string& setter) {
        // A step may call its setter in frame after frame, so a run of calls to one setter is
        // written once.
        if (diary_.empty() || diary_.back() != setter) diary_.push_back(setter);
    }

    std::vector<std::string>& diary_;
};

TEST_F(TimeTest, ActionsGoThroughTheSettersThatCanBeOverridden) {
    const auto watched = scene->add(create<Watched>(diary));
    watched->run(sequence(moveBy(0.1f, {10, 0}), fadeOut(0.1f), blink(0.1f, 1),
                          rotateBy(0.1f, Vec3{0, 90, 0}), place({1, 1}), hide()));
    play(1);
    EXPECT_EQ(read(), (Diary{"position", "opacity", "visible", "rotation", "position", "visible"}));
}

// A walk that starts from where the node stands whenever it is run.
class Walk : public TimedStep<Walk> {
public:
    Walk(Seconds duration, float length) : TimedStep(duration), length_(length) {}

private:
    void start(Node& node) override { from_ = node.position().x; }
    void update(Node& node, float t) override { node.setX(from_ + length_ * t); }

    float length_;
    float from_ = 0;
};

TEST_F(TimeTest, AStepOfOurOwnIsCopiedForEachRun) {
    Node* other = scene->add(create<Node>(), {.at = {100, 0}});
    const Action walk = sequence(Walk(0.5f, 10), Walk(0.5f, 10));
    node->run(walk);
    play(0.5f);
    // Started when node has done the first of its two steps. Were the steps shared, this run would
    // overwrite from_ for the other; copied, node ends at 20 and other at 100 + 20.
    other->run(walk);
    play(1);
    EXPECT_EQ(node->position().x, 20);
    EXPECT_EQ(other->position().x, 120);
    node->run(repeat(walk, 2));
    play(2);
    EXPECT_EQ(node->position().x, 60);
}

TEST_F(TimeTest, TheTimeScaleSpeedsActionsAndTimersAlike) {
    node->run(moveBy(1, {10, 0}));
    node->after(1, note("timer"));
    stage().setTimeScale(4);
    play(0.25f);
    EXPECT_EQ(node->position().x, 10);
    EXPECT_EQ(read(), Diary{"timer"});
}

TEST_F(TimeTest, MovesAddUpAndCarryPositionsSetMeanwhile) {
    node->run(moveBy(1, {100, 0}));
    node->run(jumpBy(1, {0, 50}, 300));
    play(0.5f);
    // The moves add their share of each frame to wherever the node is, so this 1000 stays: 100 +
    // 1000 across, and 50 up once the jump has landed.
    node->setX(node->position().x + 1000);
    play(0.5f);
    EXPECT_LT(node->position().distance({1100, 50}), 0.01f);
}

TEST_F(TimeTest, ACurveFollowsItsControlPoints) {
    node->run(bezierTo(1, {0, 100}, {100, 100}, {100, 0}));
    play(0.5f);
    // At half time the points weigh 1/8, 3/8, 3/8 and 1/8: x is 37.5 + 12.5 and y is 37.5 + 37.5.
    EXPECT_LT(node->position().distance({50, 75}), 0.5f);
    play(0.5f);
    EXPECT_EQ(node->position(), Vec2(100, 0));
}

TEST_F(TimeTest, RotateToTakesTheShorterWay) {
    node->setRotation(350);
    node->run(rotateTo(1, 10));
    play(0.5f);
    // From 350 up to 370 the middle is 360, read as 0. The long way down would be at 180.
    EXPECT_NEAR(node->rotation(), 0, 0.01);
}

TEST_F(TimeTest, LongChainsDoNotDrift) {
    int ticks = 0;
    node->run(sequence(wait(0.01f), forever(sequence(wait(0.007f), [&] { ++ticks; }))));
    // 400 waits of 0.025 make 10 seconds, or 600 frames. Waits rounded up to whole frames would
    // take two each and 800 in all.
    node->run(sequence(repeat(wait(0.025f), 400), note("done")));
    play(10 - Stage::kFrameTime);
    EXPECT_EQ(read(), Diary{});
    stage().step();
    EXPECT_EQ(read(), Diary{"done"});
    // The first wait leaves 9.99 seconds, and 9.99 / 0.007 is 1427.1.
    EXPECT_EQ(ticks, 1427);
}

// The touch comes between frames, as of frame 0; a call notes the frame in which it runs.
TEST_F(TimeTest, EveryStepActsAtItsMomentAfterATouchAndBetweenTwoCalls) {
    int frame = 0;
    std::map<std::string, std::vector<int>> calls;
    const auto mark = [&](std::string what) { return [&, what] { calls[what].push_back(frame); }; };
    const Action callWaitCall = sequence(mark("first"), wait(0.5f), mark("second"));
    scene->listen({.began = [&](const Touch&) {
        node->run(sequence(wait(0.5f), mark("after the touch")));
        node->after(0.5f, mark("timer"));
        node->run(callWaitCall);
        node->run(sequence(wait(0.25f), mark("called back"), [&] {
            node->run(sequence(mark("inner first"), wait(0.5f), mark("inner second")));
        }));
        node->run(forever(sequence(mark("every half second"), wait(0.5f))));
        return true;
    }});
    tap({10, 10});
    while (frame < 100) {
        // Raised before the step, so what the touch calls at once notes 0, and a call in the first
        // step would note 1.
        ++frame;
        stage().step();
    }

    using Frames = std::vector<int>;
    EXPECT_EQ(calls["after the touch"], Frames{30});
    EXPECT_EQ(calls["timer"], Frames{30});
    EXPECT_EQ(calls["first"], Frames{0});
    EXPECT_EQ(calls["second"], Frames{30});
    EXPECT_EQ(calls["called back"], Frames{15});
    EXPECT_EQ(calls["inner first"], Frames{15});
    EXPECT_EQ(calls["inner second"], Frames{45});
    EXPECT_EQ(calls["every half second"], (Frames{0, 30, 60, 90}));
}

TEST_F(TimeTest, RemovingChildrenLeavesTheParentsOwnActions) {
    node->add(create<Node>())->run(wait(1));
    node->run(moveBy(1, {10, 0}));
    node->removeAllChildren();
    play(1);
    EXPECT_EQ(node->position().x, 10);
}

TEST_F(TimeTest, RemoveSelfLetsTheNextCallbackRunButACallbackThatRemovesDoesNot) {
    node->run(sequence(removeSelf(), note("after remove-self")));
    Node* other = scene->add(create<Node>());
    other->run(sequence([other] { other->removeFromParent(); }, note("dropped")));
    play(0.1f);
    EXPECT_EQ(read(), Diary{"after remove-self"});
}

TEST_F(TimeTest, KeptActionWaitsOffStageAndRunsAgain) {
    const auto late = create<Node>();
    const Action step = late->run(moveBy(0.5f, {10, 0}));
    play(1);
    EXPECT_EQ(late->position().x, 0);
    scene->add(late);
    play(0.5f);
    late->stop(step);
    late->stop(Action());
    late->run(step);
    play(0.5f);
    EXPECT_EQ(late->position().x, 20);
}

TEST_F(TimeTest, ShorteningAnIntervalBringsNoBurst) {
    scene->every(10, note("tick"), "clock");
    play(9);
    // The 9 seconds already waited count toward the new interval, so a tick comes within the half
    // second, but one and not nine.
    scene->every(1, note("tick"), "clock");
    play(0.5f);
    EXPECT_EQ(read(), Diary{"tick"});
}

TEST_F(TimeTest, ATimerMayReplaceItselfWhileItRuns) {
    const std::string padding(100, '.');  // keeps the function on the heap
    node->every(
        0.1f,
        [this, padding] {
            diary.push_back("first" + padding.substr(0, 0));
            // Cancels the timer whose function is running. The next line still reads the captured
            // this, so the function has to outlive its timer.
            node->cancelTimer("clock");
            node->every(0.5f, note("second"), "clock");
        },
        "clock");
    node->after(
        0.1f, [this] { node->after(0.2f, note("again"), "once"); }, "once");
    // The entry first comes at 0.1, again at 0.1 + 0.2 and second at 0.1 + 0.5; another second
    // would be due at 1.1.
    play(1);
    EXPECT_EQ(read(), (Diary{"first", "again", "second"}));
}

TEST_F(TimeTest, TimersRepeatKeepTheirKeyAndEndWithTheirOwner) {
    node->every(0.1f, note("thrice"), {}, {.repeats = 2});
    node->after(5, note("first"), "key");
    // Under a key in use only the delay is taken over: the first callback stays and now runs after
    // 0.5 seconds instead of 5.
    node->after(0.5f, note("second"), "key");
    // This owner is a temporary that ends with the statement, and its timer ends with it.
    Timers().after(0, note("orphan"));
    play(1);
    EXPECT_EQ(read(), (Diary{"thrice", "thrice", "thrice", "first"}));

    int frames = 0;
    node->everyFrame([&](Seconds) {
        if (++frames == 30) node->removeFromParent();
    });
    play(1);
    EXPECT_EQ(frames, 30);
}

}  // namespace
