/*
 * Pushes raw SDL events into the queue and checks what the window makes of them for its scene. The
 * fixture's listeners write each touch stage into the diary as text. A test sends events, calls
 * pollEvents to have them handled, then compares the whole diary, so the order of entries counts
 * as much as their words. The last test hands the loop to run() and times it.
 */
#include <SDL.h>
#include <fmt/format.h>

#include <chrono>

#include "engine/DrawingFixture.h"

class WindowTest : public DrawingFixture {
protected:
    void SetUp() override {
        DrawingFixture::SetUp();
        window().draw();  // a touch is for a scene that has been shown
        window().pollEvents();
        const auto noteTouch = [this](const char* what) {
            return [=, this](const Touch& touch) {
                const auto [x, y] = touch.location;
                diary.push_back(fmt::format("{} {} at {:.0f} {:.0f}", what, touch.id, x, y));
                // A touch that has not moved writes one line; one that has adds a second with its
                // step.
                if (touch.delta() != Vec2{}) {
                    diary.push_back(
                        fmt::format("by {:.0f} {:.0f}", touch.delta().x, touch.delta().y));
                }
                return true;
            };
        };
        scene->listen({noteTouch("down"), noteTouch("move"), noteTouch("up"), noteTouch("cancel")});
    }

    // SDL copies the event into its queue, so the address of a parameter will do.
    static void send(SDL_Event event) { SDL_PushEvent(&event); }
    // SDL gives finger places as fractions of the window, counted from the top left.
    static void sendFinger(Uint32 type, SDL_FingerID finger, float across, float down) {
        send({.tfinger = {.type = type, .touchId = 1, .fingerId = finger, .x = across, .y = down}});
    }
    static void sendToWindow(Uint8 what) {
        send({.window = {.type = SDL_WINDOWEVENT, .event = what}});
    }
};

TEST_F(WindowTest, FingersAreNumberedAndLandOnALetterboxedScene) {
    // The window is twice as wide as the scene, leaving bars half a side wide. For x, 0.3 of the
    // double width is 0.6 of a side, less 0.5 for the bar: 0.1, or 20 of 200. The y axis turns
    // over: 0.25 from the top is 150 from the bottom.
    window().resize(2 * kSide, kSide);
    sendFinger(SDL_FINGERDOWN, 77, 0.3f, 0.25f);
    sendFinger(SDL_FINGERDOWN, 78, 0.5f, 0.5f);
    sendFinger(SDL_FINGERUP, 77, 0.3f, 0.25f);
    sendFinger(SDL_FINGERMOTION, 78, 0.75f, 0.9f);
    // Finger 79 never went down, so its move leaves no entry.
    sendFinger(SDL_FINGERMOTION, 79, 0, 0);
    window().pollEvents();
    EXPECT_EQ(read(), (Diary{"down 0 at 20 150", "down 1 at 100 100", "up 0 at 20 150",
                             "move 1 at 200 20", "by 100 -80"}));
}

TEST_F(WindowTest, MinimisingCancelsTouchesAndEscapeIsTheBackKey) {
    window().setListener({.minimised = note("minimised"), .restored = note("restored")});
    scene->listenToKeys(
        {.released = [this](Key key) { diary.push_back(key == Key::Back ? "back" : "other"); }});
    // This finger stays down, so that minimising has a touch to cancel, and the cancel must come
    // before "minimised".
    sendFinger(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
    for (Uint8 what :
         {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_MAXIMIZED}) {
        sendToWindow(what);
    }
    send({.key = {.type = SDL_KEYUP, .keysym = {.sym = SDLK_ESCAPE}}});
    window().pollEvents();
    EXPECT_EQ(read(),
              (Diary{"down 0 at 100 100", "cancel 0 at 100 100", "minimised", "restored", "back"}));
}

TEST_F(WindowTest, RunsNoFasterThanRealTimeUntilItIsClosed) {
    const auto start = std::chrono::steady_clock::now();
    // The close event is what ends run(); the 50 milliseconds below a second are slack for the
    // timer.
    scene->after(1, [] { sendToWindow(SDL_WINDOWEVENT_CLOSE); });
    window().run();
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(950));
}
