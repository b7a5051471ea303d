// The app with one tiny game and bare screens in place of the menus, books and quizzes, so that
// start-up and the launcher are tested by themselves.
#pragma once

#include <gmock/gmock.h>

#include "app/GameRow.h"
#include "base/ContentError.h"
#include "core/CCAppController.h"
#include "core/Screens.h"
#include "engine/Stage.h"
#include "rig/Rig.h"
#include "toolkit/GameFrame.h"

// A touch on the middle of the screen does `onTouch`; the back button quits.
inline Ref<Scene> tinyScene(const std::string& name, std::function<void()> onTouch = {}) {
    const Ref<Scene> scene = create<Scene>();
    scene->setName(name);
    scene->listen({.began = [onTouch](const Touch&) {
        if (onTouch) onTouch();
        return false;
    }});
    addBackButton(*scene);
    return scene;
}

// A test starts with openTitle(), or with launchApp() if it needs options or wants to see the
// preload, then plays through touch() and goBack(). Both of these wait for a game first and settle
// afterwards, so the next line of the test sees the finished change of scene.
class TinyApp : public testing::Test {
protected:
    // Each of these levels goes wrong at its own moment: 7 throws while the scene is built, 8
    // gives no scene at all, and 9 builds one that throws when touched.
    static constexpr int kUnbuildableLevel = 7;
    static constexpr int kEmptyLevel = 8;
    static constexpr int kThrowingLevel = 9;
    // One level, L 10, with a single day of five games. The last three records are alike, so the
    // same game at the same level comes up several times in a row.
    static constexpr auto kCurriculum =
        "level\ten-US\tLiteracy\tL\t10\t1\n"
        "day\t1\t5\n"
        "game\tTiny\t2\tignored\n"
        "game\tBookWithQuiz\t0\tstory\n"
        "game\tTiny\t1\t-\n"
        "game\tTiny\t1\t-\n"
        "game\tTiny\t1\t-\n";

    void launchApp(RigOptions options = {}) {
        options.files["localized/curriculumdata_en.tsv"] = kCurriculum;
        // The tiny screens go in through this hook so that they are in place before the app
        // launches and asks for its first scene.
        options.beforeLaunch = [this] { installTinyScreens(); };
        rig.emplace(std::move(options));
    }

    // Clears the journal at the end, so that recordNames() lists only what the test itself brings
    // about.
    void openTitle() {
        launchApp();
        // launchApp() must have reached preloadTitle by now, as calling the still empty function
        // would throw.
        finishPreload();
        rig->waitForTitle();
        rig->journal().clear();
    }

    void touch() {
        rig->waitForGame();
        rig->tap(winSize().middle());
        rig->settle();
    }

    void goBack() {
        rig->waitForGame();
        rig->back();
        rig->settle();
    }

    std::vector<std::string> recordNames() {
        std::vector<std::string> names;
        for (const auto& record : rig->journal().records())
            names.push_back(record[".func"].asString());
        return names;
    }

    std::optional<Rig> rig;
    // Holds the callback of the preload until a test calls it, so a test decides when loading
    // ends.
    std::function<void()> finishPreload;
    int titlesMade = 0;

private:
    static Ref<Scene> tinyGame(int level) {
        if (level == kUnbuildableLevel) throw ContentError("no level {}", level);
        if (level == kEmptyLevel) return nullptr;
        // A touch wins the game by reporting completion to the launcher, except at level 9, where
        // the exception leaves the touch handler before that report.
        return tinyScene("", [level] {
            if (level == kThrowingLevel) throw std::out_of_range("no such problem");
            launcher().handleGameComplete(1);
        });
    }

    void installTinyScreens() {
        GameCatalog::shared().add(numbered("Tiny", tinyGame, upTo(3)));
        screens().preloadTitle = [this](auto done) { finishPreload = done; };
        screens().title = [this] {
            // Counts each title built, which lets a test tell a new title from one that was kept.
            ++titlesMade;
            return tinyScene("Title");
        };
        screens().digitalQuiz = [](auto&&, int, bool isPreTest) {
            return tinyScene(isPreTest ? "PreTest" : "PostTest");
        };
        screens().book = [](const std::string& path, auto&&...) { return tinyScene(path); };
        screens().bookWithQuiz = [](auto&&...) { return tinyScene("BookWithQuiz"); };
        screens().comprehension = [](auto&&...) { return tinyScene("Comprehension"); };
        screens().levelChooser = [](const std::string& game, const auto& levels) {
            return tinyScene(fmt::format("{} levels of '{}'", levels.size(), game));
        };
    }
};
