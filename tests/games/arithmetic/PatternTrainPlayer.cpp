/*
 * Solves pattern trains by filling the open blanks from front to back with boxes of the expected
 * letter. Blanks and boxes are looked up again before each drop, because a right drop fills a
 * blank and brings up a spare box. Between drops the player waits until the train stands, the
 * answer boxes lie still and at least one can be taken.
 */
#include "games/arithmetic/PatternTrainPlayer.h"

namespace patterntrain_player {

namespace {

// Spares wait below the lower edge of the window, where the world y is not above 0, so they don't
// count until they have come up. The parent is tested first because the conversion needs it.
bool isFree(const Box& box) {
    return box.touchable && !box.slot && box.isVisible() && box.parent() &&
           box.parent()->toWorld(box.position()).y > 0;
}

}  // namespace

PatternTrainScene& waitForTrain(Rig& rig) {
    auto& game = rig.waitFor<PatternTrainScene>();
    rig.waitUntil(
        [&] {
            if (game.isSolved() || game.isArriving() || game.freightCars().empty()) return false;
            for (const Box* box : game.answerBoxes()) {
                if (box->actionCount() > 0) return false;
            }
            return std::any_of(game.answerBoxes().begin(), game.answerBoxes().end(),
                               [](const Box* box) { return isFree(*box); });
        },
        "the train and its boxes");
    return game;
}

std::vector<Slot*> openBlanks(const PatternTrainScene& game) {
    std::vector<Slot*> blanks;
    for (const FreightCar* car : game.freightCars()) {
        for (Slot* slot : car->slots) {
            if (slot->blank && !slot->box) blanks.push_back(slot);
        }
    }
    return blanks;
}

Box* boxFor(const PatternTrainScene& game, const std::string& letter, bool fits) {
    for (Box* box : game.answerBoxes()) {
        // Comparing the match with fits serves both searches: with fits false, a box passes when
        // its letter differs.
        if (isFree(*box) && (box->letter == letter) == fits) return box;
    }
    return nullptr;
}

void put(Rig& rig, const Box& box, const Slot& slot) {
    rig.drag(box.parent()->toWorld(box.position()), slot.toWorld(slot.spotPosition));
}

namespace {

void play(Rig& rig, Manner manner) {
    auto& game = rig.waitFor<PatternTrainScene>();
    while (true) {
        waitForTrain(rig);
        const int problem = game.currentProblem();
        if (manner == Manner::ErrFirst) {
            // The list is a temporary, but its entries point to the cars' own slots, so the
            // reference stays good after this line.
            const Slot& blank = *openBlanks(game).front();
            // The first train can offer a single box, which is the right one; then there is no
            // wrong box and the mistake is left out.
            if (const Box* wrong = boxFor(game, blank.expectedLetter, /*fits=*/false)) {
                put(rig, *wrong, blank);
                waitForTrain(rig);
            }
        }
        while (!game.isSolved()) {
            const Slot& blank = *openBlanks(game).front();
            put(rig, *boxFor(game, blank.expectedLetter), blank);
            // The wait needs an unsolved train, so it is skipped after the drop that fills the
            // last blank.
            if (!game.isSolved()) waitForTrain(rig);
        }
        rig.waitUntil([&] { return game.currentProblem() > problem; }, "the next train");
        if (game.currentProblem() == game.problemCount()) return;
    }
}

// The blocks that stand in the cars take no touch, but are the pattern to go on with.
const Player player({.name = "PatternTrain",
                     .play = play,
                     .piecesToSee = {"zavedorovu::patterntrain::Box fixedBox"}});

}  // namespace
}  // namespace patterntrain_player
