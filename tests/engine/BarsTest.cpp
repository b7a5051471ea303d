/*
 * Checks that partly shown bars fill, clip and follow a finger as their value says. The geometry
 * of barPart is tested on numbers alone; the other tests place a node at the middle of the
 * fixture's 200 by 200 stage, change its value and probe pixels. The slider tests also send
 * touches and collect the values its callback reports.
 */
#include "engine/ClippingNode.h"
#include "engine/DrawingFixture.h"
#include "engine/LoadingBar.h"
#include "engine/ui/Slider.h"

namespace {

// An axis with rate 1 gets the percentage as its length, one with rate 0 its full length. The part
// starts at midpoint * (1 - length): midpoint 1 at 30 percent starts at 0.7. Percentages are held
// to 0 to 100, so 150 gives the whole.
TEST(BarPart, GrowsFromItsMidpointAlongTheAxesOfItsRate) {
    const struct {
        Vec2 midpoint;
        Vec2 rate;
        float percentage;
        Rect part;
    } cases[] = {
        {{0.5f, 0.5f}, {1, 1}, 50, {0.25f, 0.25f, 0.5f, 0.5f}},
        {{0.5f, 0.5f}, {1, 1}, 0, {0.5f, 0.5f, 0, 0}},
        {{0, 0.5f}, {1, 0}, 30, {0, 0, 0.3f, 1}},
        {{1, 0.5f}, {1, 0}, 30, {0.7f, 0, 0.3f, 1}},
        {{0.5f, 1}, {0, 1}, 25, {0, 0.75f, 1, 0.25f}},
        {{0.5f, 0.5f}, {0, 0}, 10, {0, 0, 1, 1}},
        {{0, 0}, {1, 1}, 150, {0, 0, 1, 1}},
        {{0, 0}, {1, 1}, -5, {0, 0, 0, 0}},
    };
    for (const auto& [midpoint, rate, percentage, part] : cases) {
        const Rect found = barPart(midpoint, rate, percentage);
        EXPECT_NEAR(found.minX(), part.minX(), 1e-5) << percentage;
        EXPECT_NEAR(found.minY(), part.minY(), 1e-5) << percentage;
        EXPECT_NEAR(found.size.width, part.size.width, 1e-5) << percentage;
        EXPECT_NEAR(found.size.height, part.size.height, 1e-5) << percentage;
    }
}

class BarsTest : public DrawingFixture {};

TEST_F(BarsTest, AProgressTimerShowsItsPartAndIsChangedOverTime) {
    auto* timer =
        scene->add(ProgressTimer::create(addQuarters("quarters.png", 100)), {.at = {100, 100}});
    EXPECT_EQ(timer->contentSize(), Size(100, 100));
    timer->setMidpoint({0.5f, 0.5f});
    timer->setBarChangeRate({1, 1});
    expectPixels({{{100, 100}, Color::Black}});

    // Half of 100 about the midpoint spans 75 to 125 on both axes, so 70 and 130 stay black.
    timer->setPercentage(50);
    expectPixels({{{80, 120}, Color::Red},
                  {{120, 120}, Color::Green},
                  {{80, 80}, Color::Blue},
                  {{120, 80}, Color::Yellow},
                  {{70, 100}, Color::Black},
                  {{100, 130}, Color::Black}});

    // The action starts from the present 50, so half its time brings 75.
    timer->run(progressTo(0.5f, 100));
    play(0.25f);
    EXPECT_FLOAT_EQ(timer->percentage(), 75);
    play(0.25f);
    EXPECT_FLOAT_EQ(timer->percentage(), 100);
    expectPixels({{{55, 145}, Color::Red}, {{145, 55}, Color::Yellow}});
    timer->run(sequence(progressFromTo(0.1f, 20, 0), fadeOut(0.1f)));
    play(0.1f);
    EXPECT_FLOAT_EQ(timer->percentage(), 0);
    EXPECT_FALSE(ProgressTimer::create("none.png"));
}

// A gauge shows within its own shape, except where a time bar that grows from its right end covers
// it: the bar is the stencil of an inverted clipping node nested in the gauge's.
TEST_F(BarsTest, ALoadingBarIsTheStencilOfAnInvertedClipInsideAnother) {
    // Green, with a clear end on the right and a faint stripe that the bar does not count.
    const std::string gauge = addPicture("gauge.png", 160, 40, [](int x, int) {
        return x >= 150            ? Color::Clear
               : x >= 10 && x < 14 ? Color::Green.withAlpha(10)
                                   : Color::Green;
    });
    const auto gaugeSprite = Sprite::create(gauge);
    const Size size = gaugeSprite->contentSize();
    auto* gaugeClipper = scene->add(ClippingNode::create(gaugeSprite),
                                    {.at = {100, 100}, .anchor = Anchor::Middle, .size = size});
    const auto holder = create<Node>();
    auto* timeBar = holder->add(LoadingBar::create(gauge, 100, LoadingBar::Direction::Right),
                                {.at = size.middle()});
    // Alpha 10 of 255 is about 0.04, below this threshold, so the faint stripe of the bar cuts no
    // hole.
    auto* inner = gaugeClipper->add(
        ClippingNode::create(holder, {.alphaThreshold = 0.05f, .inverted = true}), {.size = size});
    // The sprite that is the outer stencil is also the picture drawn inside, so this one placement
    // serves both.
    inner->add(gaugeSprite, {.at = size.middle()});
    fill(scene, Color::Blue, {0, 0, 10, 10});

    // The gauge spans x from 20 to 180, and its shape ends at 170.
    timeBar->setPercent(0);
    expectPixels(
        {{{25, 100}, Color::Green}, {{165, 100}, Color::Green}, {{175, 100}, Color::Black}});
    // A quarter of 160 is 40, counted from the right end at 180, so the bar hides the gauge from
    // 140 on.
    timeBar->setPercent(25);
    expectPixels({{{135, 100}, Color::Green},
                  {{145, 100}, Color::Black},
                  {{165, 100}, Color::Black},
                  {{5, 5}, Color::Blue}});
    timeBar->setPercent(100);
    expectPixels({{{25, 100}, Color::Black}, {{100, 100}, Color::Black}});
    expectPixels({{{32, 100}, {0, 10, 0}}});  // where the bar is too faint to count

    // The new picture is as wide as the old, so half of it begins at 100.
    EXPECT_TRUE(timeBar->setPicture(addQuarters("other.png", 160)));
    EXPECT_FLOAT_EQ(timeBar->percent(), 100);
    timeBar->setPercent(50);
    expectPixels({{{90, 100}, Color::Green}, {{110, 100}, Color::Black}});
}

class SliderTest : public DrawingFixture {
protected:
    void SetUp() override {
        DrawingFixture::SetUp();
        addPicture("bar.png", 100, 10, [](int, int) { return Color::Gray; });
        addPicture("progress.png", 100, 10, [](int, int) { return Color::Red; });
        addPicture("ball.png", 20, 20, [](int, int) { return Color::Green; });
        addPicture("held.png", 20, 20, [](int, int) { return Color::Yellow; });
        slider =
            scene->add(ui::Slider::create("bar.png", "ball.png", "held.png", {}, "progress.png"),
                       {.at = {100, 100}, .tag = 2});
        slider->setOnChange([this](ui::Slider& changed) { changes.push_back(changed.percent()); });
    }

    ui::Slider* slider = nullptr;
    std::vector<int> changes;
};

TEST_F(SliderTest, AFingerSlidesTheBallAndTheValueFollows) {
    EXPECT_EQ(slider->contentSize(), Size(100, 10));
    // Set from code, the value moves the ball to 50 + 30 = 80 but does not reach the callback.
    slider->setPercent(30);
    EXPECT_TRUE(changes.empty());
    expectPixels({{{60, 100}, Color::Red}, {{80, 108}, Color::Green}, {{120, 100}, Color::Gray}});

    // The bar spans 50 to 150, so 125 gives 75 at once. Past the ends the value stops at 100 and
    // 0, and lifting the finger there adds no further report.
    input().touch(TouchPhase::Began, 0, {125, 105});
    EXPECT_EQ(slider->ball().frame()->name, "held.png");
    input().touch(TouchPhase::Moved, 0, {300, 105});
    input().touch(TouchPhase::Moved, 0, {-40, 105});
    input().touch(TouchPhase::Ended, 0, {-40, 105});
    EXPECT_EQ(changes, (std::vector<int>{75, 100, 0}));
    EXPECT_EQ(slider->ball().frame()->name, "ball.png");

    // A touch at 140 is 90 of the bar's 100 units along, and 90 percent of the new maximum of 200
    // is 180.
    slider->setMaxPercent(200);
    tap({140, 100});  // a press on the ball, past the bar's edge
    EXPECT_EQ(changes.back(), 180);
    EXPECT_EQ(slider->percent(), 180);
    expectPixels({{{125, 100}, Color::Red}, {{145, 100}, Color::Green}});

    // Touch is switched on again before the slider is disabled, so each switch is tried alone; a
    // tap that got through would give 20.
    slider->setTouchEnabled(false);
    tap({60, 100});
    slider->setTouchEnabled(true);
    slider->setEnabled(false);
    tap({60, 100});
    EXPECT_EQ(slider->percent(), 180);
    EXPECT_FALSE(ui::Slider::create("none.png", "ball.png"));
}

}  // namespace
