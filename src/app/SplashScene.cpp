#include "app/SplashScene.h"

#include "core/CCAppController.h"
#include "core/Screens.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"
#include "host/Host.h"
#include "locale/LanguageManager.h"
#include "locale/VoiceMoldManager.h"

namespace {

constexpr Seconds kWarmUpDelay = 0.2f;  // lets the picture appear first

}  // namespace

Ref<Scene> SplashScene::createScene() {
    return sceneWith(create<SplashScene>());
}

void SplashScene::init() {
    const std::string& language = LanguageManager::getInstance().languageCode;
    if (const Ref<Sprite> picture = Sprite::create("System/tarsaschool_" + language + ".png")) {
        add(picture, {.at = middle(), .scale = picture->contentSize().scaleToCover(winSize())});
    }
}

std::string SplashScene::getLaunchString() {
    return host().getLaunchString();
}

void SplashScene::clearLaunchString() {
    host().clearLaunchString();
}

void SplashScene::onEnter() {
    if (const std::string course = getLaunchString(); !course.empty()) {
        clearLaunchString();
        launcher().startQuiz(/*classroom=*/"", /*studentNumber=*/0, course);
        state = State::UnderQuiz;
    } else if (state == State::New) {
        after(kWarmUpDelay, [this] { finishSplash(); });
        state = State::WarmingUp;
    } else {
        state = State::Uncovered;
    }
}

void SplashScene::onEntranceFinished() {
    if (state == State::Uncovered) moveOn();
}

void SplashScene::finishSplash() {
    VoiceMoldManager::shared().secureVoiceData();
    VoiceMoldManager::shared().warmup();
    if (state == State::WarmingUp) state = State::Waiting;
    moveOnIfReady();
}

void SplashScene::onTitleLoaded() {
    isTitleLoaded = true;
    moveOnIfReady();
}

void SplashScene::moveOnIfReady() {
    const bool isOnTop = isOnStage() && !stage().isChangePending() && !stage().isFading();
    if (state == State::Waiting && isTitleLoaded && isOnTop) moveOn();
}

void SplashScene::moveOn() {
    state = State::Done;
    if (stage().depth() > 1) {
        stage().pop();
    } else if (screens().title) {
        stage().fitToWindow();
        stage().replace(screens().withTouchLogger(screens().title()));
    }
}

void SplashScene::checkOpeningVideo() {
    stage().replace(screens().withTouchLogger(screens().welcomeVideo()));
}
