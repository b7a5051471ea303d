// The screens that start-up and the launcher show without knowing their classes. The app fills
// these in at start-up. A maker that throws, answers null or is not set gives the "Error" screen.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameCatalog.h"

struct Screens {
    using Text = const std::string&;
    template <class... Args>
    using Maker = std::function<Ref<Scene>(Args...)>;
    using Test = std::function<bool(Text)>;

    // Marks the layer in the title scene that is resumed when the app returns to the foreground.
    static constexpr int kTitleTag = 250;
    Maker<> title;
    // Loads the title's pictures in the background, then calls `done`, also when there are none.
    std::function<void(std::function<void()> done)> preloadTitle = [](auto done) { done(); };
    Maker<> welcomeVideo;

    // Builds the next scene after its own entrance, and fades to it once `delay` has passed.
    Maker<SceneCreator /*next*/, Seconds /*delay*/, Seconds /*fade*/> loading;
    // Puts a scene into one that records its touches.
    Maker<Ref<Scene>> withTouchLogger;
    // Says "Error" and has a back button.
    Maker<> error;
    // Marks an "Error" screen, whose back leads to the title when nothing lies beneath it.
    static constexpr int kErrorTag = 251;

    Test tutorialExists = [](Text /*gameName*/) { return false; };
    Maker<Text /*gameName*/, SceneCreator /*next*/, bool /*closable*/> tutorial;
    Test tutorialExistsWithCustomName = [](Text /*fileName*/) { return false; };
    Maker<Text /*fileName*/, SceneCreator /*next*/, bool /*closable*/> tutorialWithCustomFileName;

    // Open at its title page.
    Maker<Text /*path*/, Text /*languageCode*/, bool /*completesPlay*/> book;
    Maker<Text /*folder*/, int /*problemSet*/> bookWithQuiz;
    Maker<Text /*path*/, int /*problemSet*/, bool /*completesPlay*/> comprehension;

    Test videoExists = [](Text /*name*/) { return false; };
    Maker<Text /*name*/> video;

    Maker<Text /*classroom*/, int /*studentNumber*/, bool /*isPreTest*/> digitalQuiz;

    Maker<Text /*gameName*/, const std::vector<GameLevel>&> levelChooser;
    Maker<> bookChooser;
    Maker<> bookWithQuizChooser;
};

Screens& screens();

// A failure while a screen was being built. Its text names that screen, by the name by which the
// app knows it, and then the cause, as a failure of a running screen is named after that one.
class ScreenFailure : public std::runtime_error {
public:
    ScreenFailure(std::string_view screen, std::string_view cause);
};

// Runs `build`. What it throws is passed on as a failure of the screen `name`, unless it already
// names a screen within that one.
Ref<Scene> buildScreen(std::string_view name, const SceneCreator& build);

// Why a screen could not be built: what was thrown, or that this build lacks its maker.
std::string causeOf(const std::exception& failure);
