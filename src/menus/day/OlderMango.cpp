/*
 * Draws a badge whose look follows from a status that its owner sets; it reads no progress itself.
 * setupShape builds the picture, its glow and the number, and setStatus then swaps the picture,
 * recolours the number and turns both glows on for the active day alone.
 */
#include "menus/day/OlderMango.h"

#include "menus/common/MenuParts.h"
#include "menus/day/DayParts.h"
#include "toolkit/Motions.h"

namespace {

constexpr Vec2 kCrownNumberOffset{0, -30};
constexpr float kLargestNumberGlow = 1.1f;
constexpr float kSmallestNumberGlow = 0.9f;

struct Look {
    const char* crown;
    const char* mango;
    Color number;
};

// By status.
constexpr Look kLooks[] = {
    {"daily_day_crown_done.png", "daily_day_mango_done.png", DayBadge::kNumberColor},
    {"daily_day_crown_active.png", "daily_day_mango_active.png", Color::White},
    {"daily_day_crown_unavailable.png", "daily_day_mango_unavilable.png", {6, 71, 0}},
};

}  // namespace

void DailyScene::Mango::setupShape(int day, bool isLastDay) {
    isLastDay_ = isLastDay;
    // Draws the status held so far, which is Done unless it was changed; setStatus(Done) on a new
    // badge therefore returns early with nothing to swap.
    addPicture(Sprite::create(pictureFor(status_)), dayPicture("daily_mango_active_glow.png"), 0);
    const Vec2 numberPosition = middle() + (isLastDay ? kCrownNumberOffset : Vec2{});
    numberGlow_ = add(Sprite::create(dayPicture("daily_mango_active_number_glow.png")),
                      {.at = numberPosition, .visible = false});
    addNumber(day, kBoldFont, numberPosition);
}

void DailyScene::Mango::setStatus(Status status, bool /*animated*/) {
    // Any change of status goes on to use numberGlow_, which is null until setupShape has run.
    if (status == status_) return;
    status_ = status;
    badgeSprite_->setPicture(pictureFor(status));
    numberLabel_->setTextColor(kLooks[int(status)].number);
    const bool isActive = status == Status::Active;
    setGlowing(*glowSprite_, isActive, pulsing());
    setGlowing(*numberGlow_, isActive, pulsing(kLargestNumberGlow, kSmallestNumberGlow));
}

// The status is the index into kLooks, so the rows there must keep the order Done, Active,
// Unavailable.
std::string DailyScene::Mango::pictureFor(Status status) const {
    const Look& look = kLooks[int(status)];
    return dayPicture(isLastDay_ ? look.crown : look.mango);
}
