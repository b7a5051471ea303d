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
        for (float t = 0; t < 0.999f; t += 0.001f) EXPECT_NEAR(curve(t), curve(t + 0.001f), 0.05);
    }
}

TEST_F(TimeTest, ActionsOvershootWhenEasedAndEndExactly) {
    node->run(ease(together(moveTo(0.37f, {0.1f, 700}), scaleTo(0.37f, 3)), curve::backOut));
    node->run(fadeTo(0, 10));
    play(0.25f);
    EXPECT_GT(node->position().y, 700);
    EXPECT_EQ(node->opacity(), 10);
    play(0.15f);
    EXPECT_EQ(node->position(), Vec2(0.1f, 700));
    EXPECT_EQ(node->scale(), 3);
    EXPECT_EQ(node->actionCount(), 0);
}

TEST_F(TimeTest, MovesAddUpAndCarryPositionsSetMeanwhile) {
    node->run(moveBy(1, {100, 0}));
    node->run(jumpBy(1, {0, 50}, 300));
    play(0.5f);
    node->setX(node->position().x + 1000);
    play(0.5f);
    EXPECT_LT(node->position().distance({1100, 50}), 0.01f);
}

TEST_F(TimeTest, RotateToTakesTheShorterWay) {
    node->setRotation(350);
    node->run(rotateTo(1, 10));
    play(0.5f);
    EXPECT_NEAR(node->rotation(), 0, 0.01);
}

TEST_F(TimeTest, LongChainsDoNotDrift) {
    int ticks = 0;
    node->run(sequence(wait(0.01f), forever(sequence(wait(0.007f), [&] { ++ticks; }))));
    node->run(sequence(repeat(wait(0.025f), 400), note("done")));
    play(10 - Stage::kFrameTime);
    EXPECT_EQ(read(), Diary{});
    stage().step();
    EXPECT_EQ(read(), Diary{"done"});
    EXPECT_EQ(ticks, 1427);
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
    scene->every(1, note("tick"), "clock");
    play(0.5f);
    EXPECT_EQ(read(), Diary{"tick"});
}

TEST_F(TimeTest, TimersRepeatKeepTheirKeyAndEndWithTheirOwner) {
    node->every(0.1f, note("thrice"), {}, {.repeats = 2});
    node->after(5, note("first"), "key");
    node->after(0.5f, note("second"), "key");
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
