/*
 * Plays the fish tank with drag strokes on a Rig, both for the automatic player and for tests that
 * call the same gestures singly. A wait lets the scene settle, then a carry reads positions from
 * it and makes one stroke. play repeats this per problem: fish if the problem has a fish phase,
 * then cards, then a wait for the problem index to rise. No progress is stored here; each step
 * reads it back from the tanks, fishes, slots and cards, so play can take over halfway.
 */
#include "games/arithmetic/FishTankPlayer.h"

#include <algorithm>

namespace fishtank_player {

namespace {

constexpr float kInside = 12;  // how far into an area a stroke aims

// Into the span by `kInside`, or to its middle where it is narrower than that.
float inside(float at, float low, float high) {
    // From 100 to 120 the aim is 110. Clamping would need bounds of 112 and 108, and std::clamp is
    // undefined when the lower bound exceeds the upper.
    if (high - low < 2 * kInside) return (low + high) / 2;
    return std::clamp(at, low + kInside, high - kInside);
}

Vec2 nearestInside(Vec2 point, float left, float bottom, float right, float top) {
    return {inside(point.x, left, right), inside(point.y, bottom, top)};
}

// The piece follows the finger, in the space of the piece's parent.
void stroke(Rig& rig, const Node& parent, Vec2 from, Vec2 to) {
    rig.drag(parent.toWorld(from), parent.toWorld(to));
}

bool isStill(const FishTankScene& game) {
    // With no children there may be no fish or cards to look at, and the loops below would pass an
    // unbuilt scene as still.
    if (game.root()->children().empty()) return false;
    for (const auto& fish : game.fishes()) {
        if (fish->fishSprite->actionCount() > 0) return false;
    }
    for (const auto& card : game.cards()) {
        if (card->smallCard->actionCount() > 0 || card->largeCard->actionCount() > 0) return false;
    }
    return true;
}

}  // namespace

FishTankScene& waitForFish(Rig& rig) {
    auto& game = rig.waitFor<FishTankScene>();
    rig.waitUntil([&] { return game.isFishPhase() && !game.isTouchLocked() && isStill(game); },
                  "the fish");
    return game;
}

FishTankScene& waitForCards(Rig& rig) {
    auto& game = rig.waitFor<FishTankScene>();
    rig.waitUntil(
        [&] {
            // The touch lock is not asked about, so this wait also ends on a locked scene;
            // playCards reads the lock afterwards to decide whether to go on.
            return !game.isFishPhase() && !game.slots().empty() && !game.cards().empty() &&
                   isStill(game);
        },
        "the cards");
    return game;
}

void carry(Rig& rig, const FishTankFishObject& fish, const FishTankTankObject& tank) {
    const Node& parent = *fish.fishSprite->parent();
    const Vec2 from = fish.fishSprite->position();
    // Aims at the overlap of drop area and swim area. With a drop span of 0 to 300 and a swim span
    // of 40 to 260, a fish at 10 is carried to 52, while one at 90 keeps its coordinate.
    const Vec2 to = nearestInside(from, float(std::max(tank.dropLeft, tank.swimLeft)),
                                  float(std::max(tank.dropBottom, tank.swimBottom)),
                                  float(std::min(tank.dropRight, tank.swimRight)),
                                  float(std::min(tank.dropTop, tank.swimTop)));
    stroke(rig, parent, from, to);
}

void carry(Rig& rig, const FishTankCardObject& card, const FishTankSlotObject& slot) {
    const Rect box = slot.slotSprite->boundingBox();
    const Vec2 from = card.smallCard->position();
    stroke(rig, *card.smallCard->parent(), from,
           nearestInside(from, box.minX(), box.minY(), box.maxX(), box.maxY()));
}

FishTankCardObject* cardFor(const FishTankScene& game, const FishTankSlotObject& slot) {
    // The accepted values form the outer loop, so a card with the first value wins even if one
    // with the second comes earlier. Null means no unplaced card fits.
    for (const std::string* wanted : {&slot.firstAccepted, &slot.secondAccepted}) {
        for (const auto& card : game.cards()) {
            if (!card->isPlaced && card->value == *wanted) return card.get();
        }
    }
    return nullptr;
}

namespace {

FishTankTankObject* unfilledTank(const FishTankScene& game) {
    for (const auto& tank : game.tanks()) {
        if (!tank->isTop && tank->fishCount < tank->targetCount) return tank.get();
    }
    return nullptr;
}

FishTankFishObject* fishAbove(const FishTankScene& game) {
    for (const auto& fish : game.fishes()) {
        if (fish->tank->isTop) return fish.get();
    }
    return nullptr;
}

void playFish(Rig& rig, FishTankScene& game) {
    while (game.isFishPhase()) {
        FishTankTankObject* tank = unfilledTank(game);
        FishTankFishObject* fish = fishAbove(game);
        if (!tank || !fish) break;
        carry(rig, *fish, *tank);
        // The stroke just made may have ended the phase, and waitForFish would then wait for a
        // state that has passed.
        if (game.isFishPhase()) waitForFish(rig);
    }
}

void playCards(Rig& rig, FishTankScene& game, Manner manner) {
    waitForCards(rig);
    if (manner == Manner::ErrFirst && !game.isTouchLocked()) {
        for (const auto& card : game.cards()) {
            if (card->isPlaced) continue;
            const Vec2 at = card->smallCard->parent()->toWorld(card->smallCard->position());
            rig.drag(at, at + Vec2{0, 60});
            break;
        }
        waitForCards(rig);
    }
    while (!game.isTouchLocked()) {
        const auto slot = std::find_if(game.slots().begin(), game.slots().end(),
                                       [](const auto& slot) { return !slot->isFilled; });
        if (slot == game.slots().end()) break;
        carry(rig, *cardFor(game, **slot), **slot);
        if (!game.isTouchLocked()) waitForCards(rig);
    }
}

void play(Rig& rig, Manner manner) {
    auto& game = rig.waitFor<FishTankScene>();
    while (true) {
        // Read before any move, so that the rise of the index cannot be missed below.
        const int problem = game.problemIndex();
        rig.waitUntil(
            [&] { return (game.isFishPhase() && !game.isTouchLocked()) || !game.slots().empty(); },
            "a problem");
        if (game.isFishPhase()) {
            waitForFish(rig);
            playFish(rig, game);
        }
        playCards(rig, game, manner);
        rig.waitUntil([&] { return game.problemIndex() > problem; }, "the equation read");
        if (game.problemIndex() == game.problemCount()) return;
        // The old cards must be gone first, or the next round could take the leftovers of this
        // equation for its own.
        rig.waitUntil([&] { return game.isFishPhase() && !game.cards().size(); },
                      "the next problem");
    }
}

const Player player({.name = "FishTank",
                     .play = play,
                     .piecesToSee = {"Sprite fish", "Sprite tank"}});

}  // namespace
}  // namespace fishtank_player
