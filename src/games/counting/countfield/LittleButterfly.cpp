/*
 * Shows a butterfly as a still silhouette and flies it off when Active becomes true. The callback
 * on Active leads either to clear(), which swaps in a fresh sprite, or to a flight that ends by
 * telling OnFlightFinished.
 */
#include "games/counting/countfield/LittleButterfly.h"

#include "engine/Actions.h"
#include "engine/Animation.h"
#include "games/counting/countfield/CountFieldDepot.h"

namespace zavedorovu::countfield {
namespace {

constexpr char kFrames[] = "/Objects/Little_Butterfly/LittleButterfly.{}.png";
constexpr Size kSize{256, 256};
constexpr float kSpriteScale = 2;

constexpr Seconds kFlightTime = 2;
constexpr int kWingBeats = 6;
constexpr Vec2 kFlightWay{200, 100};

}  // namespace

void LittleButterfly::init() {
    setContentSize(kSize);
    frames_ = framesFromFiles(CountFieldDepot().asset(kFrames), 0, 1);
    Active.callback = [this](bool) { handleActiveValueUpdated(); };
    clear();
}

void LittleButterfly::clear() {
    if (butterflySprite_) butterflySprite_->removeFromParent();
    butterflySprite_ =
        add(CountFieldDepot::createSpriteForSpriteFrames(frames_), {.scale = kSpriteScale});
    butterflySprite_->setBlend(Blend::Silhouette);
    // Assigned directly rather than through update(), since the handler calls clear() on false and
    // a callback from here would lead back into it.
    Active.value = false;
}

void LittleButterfly::handleActiveValueUpdated() {
    if (!Active.value) return clear();
    // A running action means the flight is under way, so a repeated true does not restart it.
    if (butterflySprite_->actionCount() > 0) return;
    butterflySprite_->setBlend(Blend::Normal);
    butterflySprite_->run(flightAction());
}

Action LittleButterfly::flightAction() {
    // Six beats share the two seconds, a third of a second each, split evenly among the frames.
    const Action beat = animate(frames_, kFlightTime / kWingBeats / float(frames_.size()));
    return sequence(
        together(repeat(beat, kWingBeats), moveBy(kFlightTime, kFlightWay), fadeOut(kFlightTime)),
        [this] {
            if (OnFlightFinished) OnFlightFinished();
        });
}

}  // namespace zavedorovu::countfield
