#include "games/shop/TappingPlayer.h"

#include "rig/Player.h"
#include "toolkit/CompletePopup.h"

namespace tapping_player {
namespace {

// Nothing is wrong in this game: the wrong manner only taps the sky first.
void play(Rig& rig, Manner manner) {
    const auto& game = rig.waitFor<TappingScene>();
    if (manner == Manner::ErrFirst) rig.tap(Vec2(60, 60));
    while (!game.hasEnded()) {
        rig.waitUntil([&] { return game.hasEnded() || tappable(game); }, "a balloon to tap");
        if (TappingBalloon* balloon = tappable(game)) rig.tap(aimAt(*balloon));
    }
}

// A count is drawn in the pack as letters of 260 in a line of 325. The bubbles' night has its moon.
const Player player({.name = "Tapping",
                     .play = play,
                     .piecesToSee = {"Sprite moon"},
                     .picturesThatRead = {{"Tapping/tapping_image_number_", 0.8f}}});

}  // namespace

TappingBalloon* tappable(const TappingScene& game) {
    TappingBalloon* front = nullptr;
    for (TappingBalloon* balloon : game.balloons()) {
        if (balloon->touchEnabled && balloon->opacity() > 0) front = balloon;
    }
    return front;
}

Vec2 aimAt(const TappingBalloon& balloon) {
    return balloon.toWorld(balloon.touchRect.middle());
}

}  // namespace tapping_player
