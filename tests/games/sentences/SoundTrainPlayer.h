// The gestures of the sound train, for its player and its tests.
#pragma once

#include "games/sentences/soundtrain/SoundTrainScene.h"
#include "rig/Rig.h"

namespace soundtrain_player {

using zavedorovu::soundtrain::SoundCard;
using zavedorovu::soundtrain::SoundTrain;
using zavedorovu::soundtrain::SoundTrainScene;

// Until the cards of problem `index` have risen into their row.
void waitForCards(Rig& rig, int index);
// Carries the card onto the car's load point, and waits until every card lies still.
void load(Rig& rig, SoundCard& card, const SoundTrain& car);
Vec2 loadPointOf(const SoundTrain& car);
// The first card of this piece that is not on its own car.
SoundCard* freeCard(const std::string& piece);

}  // namespace soundtrain_player
