/*
 * Solves the trains of a level by dragging numbered pieces onto the cars that take one. The cars
 * with a slot and the scene's answers run in the same order, so slot i gets the piece numbered
 * answers[i]. Between drops the player waits until cars and pieces have come to rest.
 */
#include "games/arithmetic/NumberTrainPlayer.h"

namespace numbertrain_player {

NumberTrainScene& waitForTrain(Rig& rig) {
    auto& game = rig.waitFor<NumberTrainScene>();
    rig.waitUntil(
        [&] {
            // A solved train never passes this test, so callers must not wait here after the last
            // right drop.
            if (game.cars().empty() || game.pieces().empty() || game.isSolved()) return false;
            for (const TrainCar* car : game.cars()) {
                if (car->actionCount() > 0) return false;
            }
            for (const AnswerPiece* piece : game.pieces()) {
                if (piece->actionCount() > 0) return false;
            }
            return true;
        },
        "the train and its pieces");
    return game;
}

// Gives the first piece with that number, or null when there is none; the callers here dereference
// the result at once.
AnswerPiece* pieceOf(const NumberTrainScene& game, int number) {
    for (AnswerPiece* piece : game.pieces()) {
        if (piece->number() == number) return piece;
    }
    return nullptr;
}

void put(Rig& rig, const AnswerPiece& piece, const TrainCar& car) {
    // The piece's position is in its parent's space and the slot point in the car's own, so each
    // is converted by a different node.
    rig.drag(piece.parent()->toWorld(piece.position()), car.toWorld(car.slotPoint()));
}

std::vector<TrainCar*> slotCars(const NumberTrainScene& game) {
    std::vector<TrainCar*> found;
    for (TrainCar* car : game.cars()) {
        if (car->takesPiece()) found.push_back(car);
    }
    return found;
}

namespace {

void play(Rig& rig, Manner manner) {
    auto& game = rig.waitFor<NumberTrainScene>();
    while (true) {
        waitForTrain(rig);
        const int problem = game.currentProblem();
        const std::vector<TrainCar*> cars = slotCars(game);
        // A copy, like the list of cars, so that the loop below keeps to this train's answers.
        const std::vector<int> answers = game.answers();
        if (manner == Manner::ErrFirst) {
            const auto& choices = game.pieces();
            // Any number but the first answer is wrong in the first slot: with answers 5 and 1 the
            // first piece that is not 5 will do. It is shaken off again, so the loop below finds
            // the slot empty.
            const auto wrong = std::find_if(choices.begin(), choices.end(), [&](auto* piece) {
                return piece->number() != answers[0];
            });
            put(rig, **wrong, *cars[0]);
            waitForTrain(rig);
        }
        for (int slot = 0; slot < int(cars.size()); ++slot) {
            put(rig, *pieceOf(game, answers[slot]), *cars[slot]);
            if (!game.isSolved()) waitForTrain(rig);
        }
        rig.waitUntil([&] { return game.currentProblem() > problem; }, "the solved train");
        // The index counts finished trains, so after the last of two it is 2 and equals the
        // problem count.
        if (game.currentProblem() == game.problemCount()) return;
        rig.waitUntil([&] { return !game.isSolved(); }, "the next train");
    }
}

// The mouse or the elephant that rides the first car and asks for the order.
const Player player({.name = "NumberTrain", .play = play, .piecesToSee = {"Sprite animal"}});

}  // namespace
}  // namespace numbertrain_player
