/*
 * Draws the drawer's content as a single row of round icons over a stretched background, while the
 * base class handles the sliding and the touches. Each cell is layered from the game's icon and
 * rings that show whether it is new, open or shut.
 */
#include "menus/day/FreeChoiceStrip.h"

#include "engine/NineSlice.h"
#include "menus/common/MenuParts.h"
#include "menus/day/DayParts.h"
#include "toolkit/Motions.h"

namespace {

// With the default 135 showing when closed, the part that takes a toggling touch is just the part
// that shows.
constexpr float kHeight = 385;
constexpr Size kCell{203, 199};
constexpr Vec2 kFirstCell{191.5f, 134};
constexpr Vec2 kCellStep{239, 0};
constexpr float kIconScale = 0.76f;

constexpr int kBehindIcon = -10;
constexpr Seconds kTurnTime = 0.3f;
constexpr float kTurnDegrees = 30;

Sprite* addRing(Node& cell, const std::string& kind, int z = 0) {
    return cell.add(Sprite::create(dayPicture("daily_freechoice_circleicon_" + kind + ".png")),
                    {.at = cell.middle(), .z = z});
}

}  // namespace

FreeChoiceStrip::FreeChoiceStrip()
    : FreeChoiceDrawer({.height = kHeight,
                        .closedHandle = "daily_bottom_tap_arrow_up.png",
                        .openHandle = "daily_bottom_tap_arrow_down.png"}) {}

void FreeChoiceStrip::setGames(const FreeChoiceInfos& games) {
    // Set before the base rebuilds the content, which picks the handle's picture and place by it.
    // `onOpenChanged` is not called.
    isOpen_ = false;
    FreeChoiceDrawer::setGames(games);
}

Ref<Node> FreeChoiceStrip::createBackground() const {
    return NineSlice::create(dayPicture("daily_bottom_tap_bg.png"), {.size = contentSize()});
}

Ref<Node> FreeChoiceStrip::createCell(int index, const std::string& gameName,
                                      const FreeChoiceInfo& info) const {
    const auto cell = create<Node>();
    // The row does not wrap: index 2 stands at x 669.5, however wide the window is.
    cell->apply({.at = kFirstCell + kCellStep * index, .size = kCell});
    cell->addIfAny(Sprite::create(gameIconOf(gameName)),
                   {.at = cell->middle(), .scale = kIconScale});
    addRing(*cell, info.isNew ? "new" : "available");
    if (info.isNew) {
        // A full turn takes twelve steps, or 3.6 seconds.
        addRing(*cell, "new_effect_1")->run(forever(rotateBy(kTurnTime, kTurnDegrees)));
        addRing(*cell, "new_effect_2", kBehindIcon)->run(pulsing());
    }
    // Added last, to lie over the "available" ring that a shut game gets too.
    if (!info.isAvailable()) addRing(*cell, "unavailable");
    return cell;
}
