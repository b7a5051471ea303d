#include <cstdlib>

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
    EXPECT_LT(lifted->location.distance(place), 5);
}
