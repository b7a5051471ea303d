/*
 * Plays the sound train through the rig: for each problem it waits until the cards lie still, then
 * drags a card of the right type onto each car that lacks one. The tests share these gestures, so
 * a load returns only once no card has an action left to run. With Manner::ErrFirst, each problem
 * starts with one wrong move.
 */
#include "games/sentences/SoundTrainPlayer.h"

namespace soundtrain_player {

namespace {

bool allStill() {
    const auto& game = *find<SoundTrainScene>();
    for (const SoundCard* card : game.cards()) {
        if (card->actionCount() > 0) return false;
    }
    return true;
}

}  // namespace

void waitForCards(Rig& rig, int index) {
    const auto& game = rig.waitFor<SoundTrainScene>();
    rig.waitUntil(
        [&] {
            // An empty row would pass allStill at once, so the row must first be filled and as
            // long as the train.
            return game.currentProblem() == index && !game.cards().empty() &&
                   game.cards().size() == game.trains().size() && allStill();
        },
        "the cards");
}

Vec2 loadPointOf(const SoundTrain& car) {
    return car.toWorld(car.loadPoint());
}

void load(Rig& rig, SoundCard& card, const SoundTrain& car) {
    rig.drag(card.worldBox().middle(), loadPointOf(car));
    rig.waitUntil(allStill, "the cards at rest");
}

SoundCard* freeCard(const std::string& piece) {
    for (SoundCard* card : find<SoundTrainScene>()->cards()) {
        // A card on a car of another type still counts as free. With two "p" cars, a "p" on either
        // of them is settled and is passed over.
        const bool isHome = !card->isOnTrain() || card->train->type() != card->type();
        if (card->type() == piece && isHome) return card;
    }
    return nullptr;
}

namespace {

void play(Rig& rig, Manner manner) {
    const auto& game = rig.waitFor<SoundTrainScene>();
    for (int index = game.currentProblem(); index < game.problemCount(); ++index) {
        waitForCards(rig, index);
        const std::vector<SoundTrain*> cars = game.trains();
        if (manner == Manner::ErrFirst) {
            SoundCard& card = *game.cards().front();
            const auto wrong = std::find_if(cars.begin(), cars.end(), [&](const SoundTrain* car) {
                return car->type() != card.type();
            });
            if (wrong != cars.end()) {
                load(rig, card, **wrong);
            } else {
                // In a word of one sound no car is wrong for the card, so it is dropped at the
                // middle of the screen instead.
                rig.drag(card.worldBox().middle(), winSize().middle());
            }
            rig.waitUntil(allStill, "the card at home");
        }
        // A hand may have loaded some already.
        for (const SoundTrain* car : cars) {
            const bool isLoaded = car->loadedCard && car->loadedCard->type() == car->type();
            if (!isLoaded) load(rig, *freeCard(car->type()), *car);
        }
    }
}

// The locomotive shows the word, and its cars wait for the cards of its sounds.
const Player player({.name = "SoundTrain",
                     .play = play,
                     .piecesToSee = {"Sprite locomotive", "zavedorovu::soundtrain::SoundTrain"}});

}  // namespace
}  // namespace soundtrain_player
