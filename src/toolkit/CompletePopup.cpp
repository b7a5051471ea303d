/*
 * Lays the popup out at rest, then moves its contents as one panel over a dim layer that swallows
 * touches. Showing lifts the panel out of view and slides it down after the delay; dismissal sends
 * it back up and then removes the popup. The done button, the medal and the Back key share one
 * path, which a flag closes at the first dismissal.
 */
#include "toolkit/CompletePopup.h"

#include "base/Singleton.h"
#include "engine/Actions.h"
#include "engine/ColorLayer.h"
#include "engine/Files.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"
#include "engine/TextureCache.h"
#include "engine/ui/Button.h"
#include "locale/GameSoundManager.h"
#include "locale/LanguageManager.h"
#include "locale/SoundEffect.h"
#include "toolkit/DeviceSpec.h"
#include "toolkit/Fonts.h"
#include "toolkit/Motions.h"
#include "toolkit/Sounds.h"
#include "toolkit/touch/Listeners.h"

namespace {

constexpr const char* kPictures[] = {"glow",      "rotatingleft", "rotatingright", "sparkle_1",
                                     "starmedal", "done_touch",   "done_normal"};
const TextStyle kTitleStyle{.size = kSmallestTextSize,
                            .color = {255, 252, 236},
                            .align = Align::Center,
                            .verticalAlign = VerticalAlign::Center};

// From the middle of the popup.
constexpr Vec2 kTitleOffset{0, -250};
constexpr Vec2 kDoneButtonOffset{0, -450};
constexpr Vec2 kSparkleOffsets[] = {{-230, 130}, {-150, 190}, {130, -30}};

constexpr int kDimOpacity = 128;
constexpr Seconds kSlideTime = 0.2f;
constexpr Vec2 kDip{0, -30};
constexpr Seconds kDipTime = 0.1f;
constexpr Seconds kCheerLag = 0.1f;

std::string picture(std::string_view name) {
    return fmt::format("Common/Controls/CompletePopup/game_effect_{}.png", name);
}

// These references outlive the preloading call, so the textures stay loaded between popups.
struct KeptPictures {
    std::map<std::string, Ref<Texture>> byName;
};

}  // namespace

std::string CompletePopupNS::labelText() {
    return localized("Great!");
}

bool CompletePopup::isUp() {
    const Scene* scene = stage().runningScene();
    return scene && scene->child(kTag);
}

void CompletePopup::preloadPictures() {
    for (const char* name : kPictures) {
        if (!files::exists(picture(name))) continue;
        singleton<KeptPictures>().byName[name] = textureCache().load(picture(name));
    }
}

// The middle is worked out in layout units and then scaled back: in a window 900 high the scale is
// 0.5, so the button stands 225 below the middle, not 450. Without the picture the area has no
// size.
Rect CompletePopup::doneButtonArea() {
    const float scale = winSize().height / kGameSize.height;
    const Ref<Sprite> button = Sprite::create(picture("done_normal"));
    const Vec2 middle = (winSize() / scale).middle() + kDoneButtonOffset;
    return Rect::around(middle * scale, (button ? button->contentSize() : Size()) * scale);
}

void CompletePopup::init() {
    const float scale = winSize().height / kGameSize.height;
    // Dividing by the scale makes the popup 1800 high inside, whatever the window, so the fixed
    // offsets hold; only its width varies.
    apply({.size = winSize() / scale, .scale = scale});

    dimLayer_ = add(ColorLayer::create(Color::Black, contentSize()), {.opacity = 0});
    swallowAllTouches(*dimLayer_);
    panel_ = add(create<Node>(), {.size = contentSize()});
    addMedal();
    addSparkles();
    title_ = panel_->add(Label::create(CompletePopupNS::labelText(), kTitleStyle),
                         {.at = middle() + kTitleOffset});
    addDoneButton();
    listenToKeys({.released = [this](Key key) { onKeyReleased(key); }});

    // Played silently, so that it is loaded when it is due.
    sounds().playEffectSound(kCheerSound, /*loop=*/false, /*pitch=*/1,
                             /*pan=*/0, /*gain=*/0);
}

// A child's win does not hang on an ornament, so one that is missing is left out.
void CompletePopup::addOrnament(std::string_view name, const Placement& placement, Action motion) {
    if (Node* ornament = panel_->addIfAny(Sprite::create(picture(name)), placement)) {
        ornament->run(std::move(motion));
    }
}

void CompletePopup::addMedal() {
    addOrnament("glow", {.at = middle()});
    addOrnament("rotatingright", {.at = middle()}, turningRays(Spin::Clockwise));
    addOrnament("rotatingleft", {.at = middle()}, turningRays(Spin::CounterClockwise));
    // Added directly, unlike the ornaments, because its node is needed to listen for touches.
    Sprite* medal = panel_->add(Sprite::create(picture("starmedal")), {.at = middle()});
    listenToTouchDown(*medal, [this] { accept(); });
}

void CompletePopup::addSparkles() {
    for (const Vec2 offset : kSparkleOffsets) {
        addOrnament("sparkle_1", {.at = middle() + offset, .scale = 0}, twinkling());
    }
}

void CompletePopup::addDoneButton() {
    ui::Button* done =
        panel_->add(ui::Button::create(picture("done_normal"), picture("done_touch")),
                    {.at = middle() + kDoneButtonOffset, .name = "done"});
    done->setOnClick([this] { accept(); });
}

void CompletePopup::show(Seconds delay, std::function<void()> callback) {
    callback_ = std::move(callback);
    stage().runningScene()->add(this, {.tag = kTag});

    // The panel was laid out at its resting place, so it waits one full height above it. The slide
    // ends at the origin, and a dip of 30 down and up again settles it there.
    panel_->setY(height());
    panel_->run(sequence(wait(delay), easeOut(moveTo(kSlideTime, {}), kGentleEase),
                         easeIn(moveBy(kDipTime, kDip), kGentleEase),
                         easeOut(moveBy(kDipTime, -kDip), kGentleEase)));
    dimLayer_->run(sequence(wait(delay), fadeTo(kSlideTime, kDimOpacity)));
    // With a delay of 1 s the slide runs from 1.0 to 1.2 s and the cheer starts at 1.1 s, while
    // the panel is still moving.
    after(
        delay + kCheerLag, [] { SoundEffect(kCheerSound).play(); }, "wowSound");
}

void CompletePopup::dismiss() {
    // The exchange sets the flag and yields its old value, so a second call neither restarts the
    // motion nor runs the callback again.
    if (std::exchange(isDismissed_, true)) return;
    panel_->run(sequence(easeIn(moveBy(kDipTime, kDip), kGentleEase),
                         easeOut(moveTo(kSlideTime, {0, height()}), kGentleEase),
                         [this] { removeFromParent(); }));
    dimLayer_->run(sequence(wait(kDipTime + kSlideTime), fadeOut(kSlideTime)));
    // Runs at once, while the popup is still in the scene for the 0.3 s of the panel's exit.
    if (callback_) callback_();
}

void CompletePopup::onKeyReleased(Key key) {
    if (key == Key::Back) accept();
}

void CompletePopup::accept() {
    // Tested before the sound, so that a second tap during the exit stays silent.
    if (isDismissed_) return;
    SoundEffect(kButtonSound).play();
    dismiss();
}
