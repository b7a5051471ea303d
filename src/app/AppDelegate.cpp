#include "app/AppDelegate.h"

#include "app/GameTable.h"
#include "app/ScreenTable.h"
#include "app/SplashScene.h"
#include "core/CCAppController.h"
#include "core/Screens.h"
#include "core/UserManager.h"
#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/Stage.h"
#include "host/Host.h"
#include "locale/LanguageManager.h"
#include "toolkit/SpeechLayer.h"

namespace {

constexpr float kDesignHeight = 1800;  // the width follows the window; layouts are drawn for 2560
// Beyond these shapes, parts of the layouts, such as the title's houses, lie outside the window.
constexpr float kNarrowestAspect = 1.25f;
constexpr float kWidestAspect = 1.9f;

void runSplash() {
    const Ref<SplashScene> splash = create<SplashScene>();
    const Ref<Scene> scene = sceneWith(splash);
    scene->setName("SplashScene");
    stage().run(screens().withTouchLogger(scene));
    screens().preloadTitle([splash = Weak(splash)] {
        if (splash) splash->onTitleLoaded();
    });
}

}  // namespace

AppDelegate::AppDelegate() {
    for (const GameEntry& game : gameTable()) GameCatalog::shared().add(game);
    screens() = screenTable();
}

AppDelegate::~AppDelegate() {
    stopSpeechReports();
    audio::shutDown();
}

void AppDelegate::openDataFolder() {
    // A pack that is open already, with a test's files laid over it, stays as it is.
    if (files::root().empty()) files::setRoot(host().getApplicationDataDirectory());
    LanguageManager::getInstance();
    isDataFolderOpen = true;
}

void AppDelegate::applicationDidFinishLaunching() {
    stage().setDesignHeight(kDesignHeight);
    stage().setAspectLimits(kNarrowestAspect, kWidestAspect);
    if (!isDataFolderOpen) openDataFolder();
    CCAppController::sharedAppController();
    routeSpeechReportsToLayer();
    runSplash();
}

void AppDelegate::applicationDidEnterBackground() {
    stage().stopFrames();
    audio::pauseMusic();
    audio::pauseAllEffects();
}

void AppDelegate::applicationWillEnterForeground() {
    stage().restartFrames();
    audio::resumeMusic();
    audio::resumeAllEffects();
    currentUser().refreshUsername();
    if (!SplashScene::getLaunchString().empty()) stage().replace(SplashScene::createScene());
    if (Node* title = findMainScene()) title->resume();
}

Node* findMainScene() {
    return findLayerInRunningScene(Screens::kTitleTag);
}
