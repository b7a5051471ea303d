/*
 * Opens real windows on a virtual X server and checks how clicks made there reach the scenes as
 * touches. The window belongs to the test process itself, so a test must set the environment
 * before it creates the window, and must call `draw` and `pollEvents` by hand.
 */
#include <cstdlib>
#include <thread>

#include "engine/StageFixture.h"
#include "engine/Window.h"
#include "programs/VirtualDisplay.h"
#include "support/Eventually.h"

class RealWindow : public StageFixture {
protected:
    static void useDisplay(const VirtualDisplay& display) {
        for (const std::string& setting : display.environment()) {
            const std::size_t equals = setting.find('=');
            setenv(setting.substr(0, equals).c_str(), setting.substr(equals + 1).c_str(), true);
        }
    }

    void TearDown() override {
        // Left in place, these would send later tests in this process to a server that has ended.
        unsetenv("DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
        StageFixture::TearDown();
    }
};

TEST_F(RealWindow, TakesTheMouseAsFingerZero) {
    VirtualDisplay display(1024, 768);
    useDisplay(display);
    Window window({.title = "Mouse test", .width = 640, .height = 450});
    std::optional<Touch> lifted;
    scene->listen({.began = [](const Touch&) { return true; },
                   .ended = [&](const Touch& touch) { lifted = touch; }});
    EXPECT_TRUE(window.draw().drawn);
    ASSERT_TRUE(display.findWindow("Mouse test"));

    const Vec2 place{400, 1200};
    display.click(place);
    ASSERT_TRUE(eventually([&] {
        window.pollEvents();
        return lifted.has_value();
    }));
    EXPECT_EQ(lifted->id, 0);
    // The window shows 1800 design units in 450 pixels, so a pixel covers 4 units and the place
    // comes back slightly rounded.
    EXPECT_LT(lifted->location.distance(place), 5);
}

// A tap made while the app was held, before the next screen appeared, is not that screen's.
TEST_F(RealWindow, DropsTouchesThatBeganBeforeTheirScreenWasShown) {
    VirtualDisplay display(1024, 768);
    useDisplay(display);
    Window window({.title = "Held test", .width = 640, .height = 450});
    EXPECT_TRUE(window.draw().drawn);
    ASSERT_TRUE(display.findWindow("Held test"));
    int taps = 0;
    const Ref<Scene> next = create<Scene>();
    next->listen({.began = [&](const Touch&) { return ++taps > 0; }});
    const auto tapsAfterAWhile = [&] {
        // Proving that nothing arrives takes a fixed wait, here 30 rounds of at least 10 ms.
        for (int frame = 0; frame < 30; ++frame) {
            window.pollEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return taps;
    };
    const Vec2 place{400, 1200};

    stage().replace(next);
    stage().step();
    display.click(place);  // taken in while the new screen is not drawn yet
    EXPECT_EQ(tapsAfterAWhile(), 0);

    const Ref<Scene> last = create<Scene>();
    last->listen({.began = [&](const Touch&) { return ++taps > 0; }});
    display.click(place);  // while the screen before it is shown, and taken in after it
    stage().replace(last);
    stage().step();
    window.draw();
    EXPECT_EQ(tapsAfterAWhile(), 0);

    // This click begins after the last screen was drawn, so it counts. A total of exactly 1 also
    // shows that the earlier clicks were dropped and not just late.
    display.click(place);
    EXPECT_TRUE(eventually([&] {
        window.pollEvents();
        return taps == 1;
    }));
}
