// The gestures of bird phonics, for its player and its tests.
#pragma once

#include "games/sentences/birdphonics/BirdPhonicsScene.h"
#include "rig/Rig.h"

namespace birdphonics_player {

// Until the four breads of problem `index` lie still in their places.
void waitForBreads(Rig& rig, int index);
BirdPhonicsScene::Bird& otherBird(const BirdPhonicsScene::Bread& bread);
// Drags the bread onto the bird's middle, and waits until it lies still again or is eaten.
void feed(Rig& rig, BirdPhonicsScene::Bread& bread, BirdPhonicsScene::Bird& bird);

}  // namespace birdphonics_player
