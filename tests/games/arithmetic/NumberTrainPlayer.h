// The gestures of the number train, for its player and its tests.
#pragma once

#include "games/arithmetic/numbertrain/NumberTrainScene.h"
#include "rig/Rig.h"

namespace numbertrain_player {

// Until the train stands and the pieces lie on the ground.
NumberTrainScene& waitForTrain(Rig& rig);
AnswerPiece* pieceOf(const NumberTrainScene& game, int number);
// Drags the piece onto the slot of the car.
void put(Rig& rig, const AnswerPiece& piece, const TrainCar& car);
std::vector<TrainCar*> slotCars(const NumberTrainScene& game);

}  // namespace numbertrain_player
