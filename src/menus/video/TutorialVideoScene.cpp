#include "menus/video/TutorialVideoScene.h"

#include "core/StrictLogManager.h"
#include "engine/ColorLayer.h"
#include "engine/Files.h"
#include "engine/Stage.h"
#include "engine/ui/Button.h"
#include "locale/LanguageManager.h"
#include "toolkit/MavoLoadingScene.h"
#include "toolkit/video/TutorialVideoPlayer.h"

namespace {

constexpr Vec2 kVideoOffset{0, -50};
constexpr Vec2 kCloseInset{150, 150};
constexpr float kCloseScale = 0.6f;
constexpr Seconds kFadeTime = 0.5f;

}  // namespace

std::string TutorialVideoScene::getTutorialFile(Text gameName) {
    return getTutorialFileWithCustomName("fEnlow Tutorial - " + gameName + ".m4v");
}

std::string TutorialVideoScene::getTutorialFileWithCustomName(Text fileName) {
    return LanguageManager::getInstance().findLocalizedResource("TutorialVideo/" + fileName);
}

bool TutorialVideoScene::tutorialExists(Text gameName) {
    return files::exists(getTutorialFile(gameName));
}

bool TutorialVideoScene::tutorialExistsWithCustomName(Text fileName) {
    return files::exists(getTutorialFileWithCustomName(fileName));
}

Ref<Scene> TutorialVideoScene::createScene(Text gameName, SceneCreator creator, bool closable) {
    return sceneWith(create<TutorialVideoScene>(getTutorialFile(gameName), creator, closable));
}

Ref<Scene> TutorialVideoScene::createSceneWithCustomFileName(Text fileName, SceneCreator creator,
                                                             bool closable) {
    const std::string file = getTutorialFileWithCustomName(fileName);
    return sceneWith(create<TutorialVideoScene>(file, creator, closable));
}

void TutorialVideoScene::init(std::string file, SceneCreator creator, bool closable) {
    file_ = std::move(file);
    creator_ = std::move(creator);

    add(ColorLayer::create(Color::White));
    videoHolder_ = add(create<Layer>(), {.at = kVideoOffset});
    addIfAny(Sprite::create("TutorialVideo/Fenlow_tutorial-video_image_frame.png"),
             {.at = middle() + kVideoOffset});
    if (closable) {
        add(ui::Button::create("TutorialVideo/Fenlow_tutorial-video_button_close.png"),
            {.at = contentSize().at(Anchor::TopRight) - kCloseInset, .scale = kCloseScale})
            ->setOnClick([this] { goToGame(); });
    }
    eventLog().gameTutorialVideo_Begin();
}

void TutorialVideoScene::onEntranceFinished() {
    TutorialVideoPlayer* player = videoHolder_->add(create<TutorialVideoPlayer>());
    player->onVideoComplete = [this] {
        goToGame();
        eventLog().gameTutorialVideo_End();
    };
    player->playVideo(file_);
}

void TutorialVideoScene::goToGame() {
    stage().replace(MavoLoadingScene::createScene(creator_), kFadeTime);
}
