#include "toolkit/ZaveDorovuBackButton.h"

#include "base/Singleton.h"
#include "core/CCAppController.h"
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

}  // namespace

void ZaveDorovuBackButton::popGameScene() {
    if (std::exchange(singleton<Departure>().didFinish, true)) return;
    SoundEffect(kBackSound).play();
    launcher().handleGameQuit(false);
    // Or a step that falls due as the screen fades could put its closing popup on the next one.
    if (stage().isChangePending()) pauseWithDescendants(*stage().runningScene());
}

void ZaveDorovuBackButton::init() {
    setPictures(kArrow, kPressedArrow);
    setName("back");
    setOnTouch([this](TouchPhase phase) { onTouched(phase); });
    listenToKeys({.released = [this](Key key) { onKeyReleased(key); }});
}

void ZaveDorovuBackButton::onEnter() {
    ui::Button::onEnter();
    singleton<Departure>().didFinish = false;
}

void ZaveDorovuBackButton::onTouched(TouchPhase phase) {
    if (phase == TouchPhase::Ended) goBack();
}

void ZaveDorovuBackButton::onKeyReleased(Key key) {
    if (key == Key::Back && !CompletePopup::isUp()) goBack();
}

void ZaveDorovuBackButton::goBack() {
    if (!isTouchEnabled() || stage().isEnding() || stage().isChangePending()) return;
    if (onBack) onBack();
    popGameScene();
}
