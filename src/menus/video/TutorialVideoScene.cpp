/*
 * Frames a tutorial film, plays it, and then hands the stage to a loading scene that is given the
 * game's creator. The static functions resolve a localized path, which the scene keeps until its
 * entrance has finished, because the player is made only then. The film's end and the close button
 * share one way out.
 */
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

constexpr std::string_view kBackdrop = "TutorialVideo/tutorial_video_image_backdrop.png";
constexpr std::string_view kFrame = "TutorialVideo/Fenlow_tutorial-video_image_frame.png";
// In the frame picture's own pixels, so the layout multiplies it by the frame's scale.
constexpr Vec2 kVideoOffset{0, -50};
constexpr Vec2 kCloseInset{150, 150};
constexpr float kCloseScale = 0.6f;
constexpr Seconds kFadeTime = 0.5f;

// The frame stands below the middle: whole in the window, it takes twice that much more height.
Size framedSize(const Sprite& frame) {
    const Size size = frame.contentSize();
    // The offset is negative, so this adds height: a frame 900 high counts as 1000, which leaves
    // room below the window's middle for half the frame, 450, and the drop of 50.
    return {size.width, size.height - 2 * kVideoOffset.y};
}

}  // namespace

std::string TutorialVideoScene::getTutorialFile(Text gameName) {
    return getTutorialFileWithCustomName("fEnlow Tutorial - " + gameName + ".m4v");
}

std::string TutorialVideoScene::getTutorialFileWithCustomName(Text fileName) {
    return LanguageManager::getInstance().findLocalizedResource("TutorialVideo/" + fileName);
}

// Resolves the same path as createScene, so the check and the scene agree on the file.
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

    // The school's own outdoors rather than a bare white field, and the frame with its video as
    // large as the window's shape lets the whole frame be.
    if (const Ref<Sprite> backdrop = Sprite::create(kBackdrop)) {
        add(backdrop,
            {.at = middle(), .scale = backdrop->contentSize().scaleToCover(contentSize())});
        backdrop->setBlend(Blend::Opaque);
    } else {
        add(ColorLayer::create(Color::White));
    }
    const Ref<Sprite> frame = Sprite::create(kFrame);
    // Without a frame picture the layout goes on at scale 1.
    const float scale = frame ? framedSize(*frame).scaleToFit(contentSize()) : 1;
    const Vec2 centre = middle() + kVideoOffset * scale;
    // A layer is placed by its lower-left corner, and grows about its middle.
    videoHolder_ = add(create<Layer>(), {.at = centre - middle(), .scale = scale});
    addIfAny(frame, {.at = centre, .scale = scale});
    if (closable) {
        add(ui::Button::create("TutorialVideo/Fenlow_tutorial-video_button_close.png"),
            {.at = contentSize().at(Anchor::TopRight) - kCloseInset, .scale = kCloseScale})
            ->setOnClick([this] { goToGame(); });
    }
    // Logged as the scene is built, before the film starts.
    eventLog().gameTutorialVideo_Begin();
}

// Starting the film here keeps its opening from being lost during the transition.
void TutorialVideoScene::onEntranceFinished() {
    TutorialVideoPlayer* player = videoHolder_->add(create<TutorialVideoPlayer>());
    // The close button skips this callback, so a tutorial closed early logs a begin without an
    // end.
    player->onVideoComplete = [this] {
        goToGame();
        eventLog().gameTutorialVideo_End();
    };
    player->playVideo(file_);
}

void TutorialVideoScene::goToGame() {
    stage().replace(MavoLoadingScene::createScene(creator_), kFadeTime);
}
