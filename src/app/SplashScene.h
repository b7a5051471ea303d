// The first screen. It has speech warmed up and gives way to the title once that is loaded; or,
// when the host has a launch string, it starts the digital quiz and steps aside when the quiz is
// left.
#pragma once

#include <string>

#include "engine/Scene.h"

class SplashScene : public Layer {
public:
    static Ref<Scene> createScene();
    void init();

    static std::string getLaunchString();
    static void clearLaunchString();

    void onTitleLoaded();
    // Replaces the running scene by the welcome video.
    void checkOpeningVideo();

protected:
    void onEnter() override;
    void onEntranceFinished() override;

private:
    enum class State { New, Waiting, UnderQuiz, Uncovered, Done };

    static void finishSplash();
    void moveOnIfReady();
    void moveOn();

    State state = State::New;
    bool isTitleLoaded = false;
};
