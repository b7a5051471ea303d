#include "app/SplashScene.h"

#include "base/Singleton.h"
#include "core/CCAppController.h"
#include "core/Screens.h"
#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"
#include "engine/TextureCache.h"
#include "host/Host.h"
#include "locale/LanguageManager.h"
#include "locale/VoiceMoldManager.h"

namespace {

constexpr Seconds kWarmUpDelay = 0.2f;  // lets the picture appear first
// For a host language that the pack has no splash for.
constexpr auto kFallbackLanguage = "en";

std::string splashPictureFor(const std::string& language) {
    return "System/tarsaschool_" + language + ".png";
}

// The title may come before the warm-up is due, so its timer is not the splash's own.
struct WarmUpTimer : Timers {};

}  // namespace

Ref<Scene> SplashScene::createScene() {
    return sceneWith(create<SplashScene>());
}

void SplashScene::init() {
    std::string file = splashPictureFor(LanguageManager::getInstance().languageCode);
    if (!files::exists(file)) file = splashPictureFor(kFallbackLanguage);
    if (const Ref<Sprite> picture = Sprite::create(file)) {
        add(picture, {.at = middle(), .scale = picture->contentSize().scaleToCover(winSize())});
    }
    textureCache().remove(file);  // so that its memory goes with the splash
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
        singleton<WarmUpTimer>().after(kWarmUpDelay, finishSplash);
        // The title's sounds need them: they open while the pictures are decoded.
        audio::loadDecodersAhead();
        stage().allowChores();
        state = State::Waiting;
    } else {
        state = State::Uncovered;
    }
}

void SplashScene::onEntranceFinished() {
    if (state == State::Uncovered) moveOn();
    moveOnIfReady();
}

void SplashScene::finishSplash() {
    VoiceMoldManager::shared().secureVoiceData();
    VoiceMoldManager::shared().warmup();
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
