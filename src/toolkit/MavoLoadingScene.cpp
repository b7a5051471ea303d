/*
 * Passes the next scene from the step that builds it to the one that shows it through
 * `nextScene_`. `init` starts the frame-by-frame `update`, which merely counts time until
 * `onEntranceFinished` has filled that field. The change then waits for the delay and for this
 * layer's own scene to be the running one.
 */
#include "toolkit/MavoLoadingScene.h"

#include "base/ContentError.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"
#include "locale/GameSoundManager.h"
#include "toolkit/CompletePopup.h"
#include "toolkit/HostPhrase.h"

namespace {

constexpr char kPicture[] = "System/fenlow_image_loading.png";
constexpr char kEnglishRequest[] = "Please wait...";
constexpr HostPhrase kLocalRequest{.hi = "प्रतीक्षा करें...",
                                   .ur = "برائے مہربانی انتظار کریں...",
                                   .bn = "একটু অপেখ্যা করুন",
                                   .sw = "Kusubiri..."};
const TextStyle kRequestStyle{.size = 100, .color = {255, 240, 222}};

constexpr Vec2 kPictureRise{0, 50};
constexpr Vec2 kToSecondLine{0, -170};

}  // namespace

Ref<Scene> MavoLoadingScene::createScene(Creator creator, Seconds delay, Seconds fadeDuration) {
    return sceneWith(create<MavoLoadingScene>(std::move(creator), delay, fadeDuration));
}

void MavoLoadingScene::init(Creator creator, Seconds delay, Seconds fadeDuration) {
    creator_ = std::move(creator);
    delay_ = delay;
    fadeDuration_ = fadeDuration;
    addMessage();
    everyFrame([this](Seconds frameTime) { update(frameTime); });
}

void MavoLoadingScene::addMessage() {
    const Sprite* picture = addIfAny(Sprite::create(kPicture), {.at = middle() + kPictureRise});
    // A picture 400 high puts the top of the text 200 below the middle; without a picture it
    // starts at the middle itself.
    const Vec2 firstLine = middle() - Vec2{0, picture ? picture->height() / 2 : 0};
    add(Label::create(kLocalRequest.text(), kRequestStyle),
        {.at = firstLine + kToSecondLine, .anchor = Anchor::MiddleTop});
    add(Label::create(kEnglishRequest, kRequestStyle),
        {.at = firstLine, .anchor = Anchor::MiddleTop});
}

void MavoLoadingScene::onEnter() {
    stage().allowChores();
    CompletePopup::preloadPictures();
}

void MavoLoadingScene::onEntranceFinished() {
    // An entrance that another scene change has cut short leads nowhere yet.
    if (nextScene_ || stage().isChangePending()) return;
    stage().fitToWindow();
    // An empty creator and one that returns null both end in the throw below.
    if (creator_) nextScene_ = creator_();
    if (!nextScene_) throw ContentError("there is no scene to load");
}

void MavoLoadingScene::update(Seconds frameTime) {
    // Frames counted before the next scene is ready go towards the delay too, so a slow build is
    // not followed by a second full wait.
    elapsed_ += frameTime;
    if (!nextScene_ || elapsed_ <= delay_ || stage().runningScene() != parent()) return;
    sounds().unloadAllEffect();
    // The exchange leaves `nextScene_` empty, so a further `update` would return at its first
    // check.
    stage().replace(std::exchange(nextScene_, nullptr), fadeDuration_);
    cancelAllTimers();
}
