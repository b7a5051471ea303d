#include "toolkit/ZaveDorovuBackButton.h"

#include "base/Palette.h"
#include "base/Singleton.h"
#include "core/CCAppController.h"
#include "engine/DrawNode.h"
#include "engine/Stage.h"
#include "locale/SoundEffect.h"
#include "toolkit/CompletePopup.h"
#include "toolkit/Sounds.h"

namespace {

struct Departure {
    bool didFinish = false;
};

void pauseWithDescendants(Node& node) {
    node.pause();
    for (const Ref<Node>& child : node.children()) pauseWithDescendants(*child);
}

// Not every tablet has a back key, so this button must be there whatever the pack lacks.
void drawPlainArrow(Node& button) {
    constexpr Size kSize{200, 200};
    constexpr float kRadius = 80;
    button.setContentSize(kSize);
    const Vec2 middle = button.middle();
    const Vec2 arrow[] = {middle + Vec2{-50, 0}, middle + Vec2{30, -45}, middle + Vec2{30, 45}};
    DrawNode* drawing = button.add(create<DrawNode>());
    drawing->drawDot(middle, kRadius, palette::kAmber);
    drawing->drawSolidPolygon(arrow, Color::White);
}

}  // namespace

void ZaveDorovuBackButton::popGameScene() {
    if (std::exchange(singleton<Departure>().didFinish, true)) return;
    SoundEffect(kBackSound).play();
    const Scene* leaving = stage().runningScene();
    launcher().handleGameQuit(false);
    if (stage().isChangePending()) {
        // Or a step that falls due as the screen fades could put its closing popup on the next one.
        pauseWithDescendants(*stage().runningScene());
    } else if (!stage().isFading() && stage().runningScene() == leaving) {
        // The screen stays, as the last "Error" screen does while the app goes to the background:
        // when the app comes back, its back leads out again.
        allowQuit();
    }
}

void ZaveDorovuBackButton::allowQuit() {
    singleton<Departure>().didFinish = false;
}

void ZaveDorovuBackButton::init() {
    if (!setPictures(kArrow, kPressedArrow)) drawPlainArrow(*this);
    setName("back");
    setOnTouch([this](TouchPhase phase) { onTouched(phase); });
    listenToKeys({.released = [this](Key key) { onKeyReleased(key); }});
}

void ZaveDorovuBackButton::onEnter() {
    ui::Button::onEnter();
    allowQuit();
}

void ZaveDorovuBackButton::onTouched(TouchPhase phase) {
    if (phase == TouchPhase::Ended) goBack(/*byKey=*/false);
}

void ZaveDorovuBackButton::onKeyReleased(Key key) {
    if (key == Key::Back && !CompletePopup::isUp()) goBack(/*byKey=*/true);
}

void ZaveDorovuBackButton::goBack(bool byKey) {
    if (!isTouchEnabled() || stage().isEnding() || stage().isChangePending()) return;
    isByKey_ = byKey;
    if (onBack) onBack();
    popGameScene();
}
