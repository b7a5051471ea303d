/*
 * Draws one day's badge from the user's stored progress. setupShape builds the sprites and keeps
 * the day's data; refresh then compares the day with the level's current day and picks a look: to
 * come, reached or, for a reached day of the special course, an animated money bag. The looks
 * change the sprites that setupShape made, so setupShape must come before refresh, and refresh has
 * to be called again once the progress or isAvailable has changed.
 */
#include "menus/day/Mango.h"

#include <fmt/format.h>

#include "base/ContentError.h"
#include "base/MavoUtil.h"
#include "base/Random.h"
#include "core/UserManager.h"
#include "engine/Animation.h"
#include "menus/day/DayParts.h"
#include "toolkit/Fonts.h"
#include "toolkit/Motions.h"

namespace {

// Of the number, above the middle of each kind of picture.
constexpr float kRiseOnFruit = 15;
constexpr float kRiseOnCrown = 45;
constexpr float kRiseOnCreature = 60;

constexpr float kPictureRise = 20;
constexpr float kLastDayPictureRise = 35;
constexpr auto kFuturePicture = "daily_badge_common_future.png";
constexpr auto kFutureLastPicture = "daily_badge_common_future_crown.png";
constexpr auto kMiniTestCrownName = "miniTestCrown";

constexpr int kIdleTag = 100;
constexpr Seconds kBagFrameTime = 0.15f;
constexpr Seconds kCurrentBagRest = 3;
constexpr Seconds kShortestBagRest = 2;
constexpr Seconds kLongestBagRest = 5;

std::string badgePicture(std::string_view name) {
    return dayPicture("badge/").append(name);
}

struct BagSheet {
    const char* name;
    int frameCount;

    void load() const {
        const std::string stem = badgePicture("special_course/") + name;
        frameCache().addSheet(stem + ".plist", stem + ".png");
    }

    // Loads its own sheets first, so a caller needs no load() before it. The result has at least
    // one frame, which is why the callers take front() without a check.
    SpriteFrames frames() const {
        load();
        SpriteFrames frames = framesFromSheets(std::string(name) + "_{:02}.png", 1, frameCount);
        if (frames.empty()) throw ContentError(fmt::format("the sheet {} has no frames", name));
        return frames;
    }
};

constexpr BagSheet kSmallBag{"sc_badge_small-money-bag", 8};
constexpr BagSheet kLiteracyBag{"sc_badge_large-money-bag", 6};
constexpr BagSheet kMathBag{"sc_badge_large-money-bag_math", 6};
constexpr BagSheet kBagEffect{"sc_badge_large-money-bag_effect", 9};

// The second part of the ID decides: "L", or no second part at all, gives the literacy bag, and
// anything else the math bag.
const BagSheet& largeBagOf(const std::string& levelID) {
    const auto parts = MavoUtil::split(levelID, '_');
    return parts.size() >= 2 && parts[1] != "L" ? kMathBag : kLiteracyBag;
}

}  // namespace

void DailyScene2::Mango::loadSpecialCourseSheets(char course) {
    kSmallBag.load();
    (course == kLiteracyCourse ? kLiteracyBag : kMathBag).load();
    kBagEffect.load();
}

void DailyScene2::Mango::setupShape(int birdID, std::string levelID, int day, bool isLastDay,
                                    bool isMiniTest) {
    birdID_ = birdID;
    levelID_ = std::move(levelID);
    day_ = day;
    isLastDay_ = isLastDay;
    isMiniTest_ = isMiniTest;
    isSpecialCourse_ = isSpecialCourseID(levelID_);

    if (isSpecialCourse_) {
        // The frames must be there before the sprites below are made from front(). The small bag
        // is just the start; refresh picks the final picture.
        loadSpriteFrameForSC(/*large=*/false);
        addPicture(Sprite::createFromFrame(badgeFrames_.front()),
                   badgePicture("special_course/sc_badge_large-money-bag_bg-effect.png"),
                   kPictureRise);
        // Made for the special course alone. On other badges the pointer stays null, so
        // showMoneyBag may run only for that course.
        moneyBagEffect_ = badgeSprite_->add(Sprite::createFromFrame(effectFrames_.front()),
                                            {.at = contentSize().at(Anchor::MiddleTop),
                                             .anchor = Anchor::MiddleTop,
                                             .visible = false});
    } else {
        addPicture(Sprite::create(badgePicture(isLastDay ? kFutureLastPicture : kFuturePicture)),
                   badgePicture("daily_badge_common_current_effect.png"), kPictureRise);
    }
    addNumber(day, kCurlyFont, middle());
}

void DailyScene2::Mango::refresh(bool /*animated*/) {
    // A stored day below 1 counts as day 1. With a current day of 3, day 2 is past, day 3 is
    // current and day 4 is still to come.
    const int currentDay = std::max(currentUser().getCurrentDay(levelID_), 1);
    const bool isCurrent = day_ == currentDay;
    const Vec2 centre = badgeSprite_->middle();

    // showMoneyBag starts an endless loop under this tag; without the stop, each refresh of a bag
    // would add another one.
    stopActions(kIdleTag);
    if (day_ > currentDay) {
        showLook(futureLook(), centre);
        if (isLastDay_ && !isSpecialCourse_) {
            badgeSprite_->setPosition(badgeSprite_->middle() + Vec2{0, kLastDayPictureRise});
        }
    } else if (isSpecialCourse_) {
        showMoneyBag(isCurrent);
        numberLabel_->setPosition(centre);
    } else {
        showLook(reachedLook(isCurrent), centre);
    }
    // Drawn whole: at half its opacity the ink stood at 3.4:1 on the cream of the fruit. The
    // current day's number is hidden, not drawn clear, which left a text of no contrast at all.
    numberLabel_->setTextColor(kNumberColor);
    numberLabel_->setVisible(!isCurrent);
    setGlowing(*glowSprite_, isCurrent, isSpecialCourse_ ? Action() : pulsing());
    if (!isSpecialCourse_) refreshMiniTestCrown();
}

void DailyScene2::Mango::setTouched(bool pressed) {
    if (!isSpecialCourse_) DayBadge::setTouched(pressed);
}

// The first match wins: isAvailable outranks the special course, and a last day outranks a mini
// test. So an available last day gets the crown, with its number 45 above the middle instead of a
// fruit's 15.
DailyScene2::Mango::Look DailyScene2::Mango::futureLook() const {
    if (isAvailable && isLastDay_) return {"daily_badge_common_front_crown.png", kRiseOnCrown};
    if (isAvailable) return {"daily_badge_common_front.png", kRiseOnFruit};
    if (isSpecialCourse_) return {"special_course/sc_badge_future.png", 0};
    if (isLastDay_) return {kFutureLastPicture, kRiseOnFruit};
    if (isMiniTest_) return {"daily_badge_common_future_withCrown.png", kRiseOnFruit};
    return {kFuturePicture, kRiseOnFruit};
}

// For bird 3, a cleared current day in a cleared level gives
// daily_badge_bird3_current-gold_withCrown.png, and a past day that was not cleared gives
// daily_badge_bird3_past-silver.png.
DailyScene2::Mango::Look DailyScene2::Mango::reachedLook(bool isCurrent) const {
    const UserManager& user = currentUser();
    return {fmt::format("daily_badge_bird{}_{}-{}{}.png", birdID_, isCurrent ? "current" : "past",
                        user.isDayCleared(levelID_, day_) ? "gold" : "silver",
                        isCurrent && user.isLevelCleared(levelID_) ? "_withCrown" : ""),
            kRiseOnCreature};
}

void DailyScene2::Mango::showLook(const Look& look, Vec2 centre) {
    badgeSprite_->setPicture(badgePicture(look.picture));
    numberLabel_->setPosition(centre + Vec2{0, look.numberRise});
}

void DailyScene2::Mango::showMoneyBag(bool isCurrent) {
    loadSpriteFrameForSC(/*large=*/isCurrent);
    // A jingle still running from the last refresh would go on putting frames of the former bag
    // over the new one.
    badgeSprite_->stopAllActions();
    badgeSprite_->setFrame(badgeFrames_.front());
    setGlowing(*moneyBagEffect_, isCurrent, forever(animate(effectFrames_, kBagFrameTime)));

    // Runs at each beat of the loop below. When the chance fails, the bag stays still until the
    // next beat.
    const auto maybeJingle = [this] {
        if (!randomChance()) return;
        badgeSprite_->run(animate(badgeFrames_, kBagFrameTime, AfterAnimation::RestorePicture));
    };
    // Drawn once per call and kept for the whole loop, so past bags beat at different intervals.
    // The longest jingle, 8 frames of 0.15 seconds, takes 1.2 seconds and so ends before even the
    // shortest rest of 2 seconds is over.
    const Seconds rest =
        isCurrent ? kCurrentBagRest : randomFloat(kShortestBagRest, kLongestBagRest);
    run(forever(sequence(wait(rest), maybeJingle)), kIdleTag);
}

void DailyScene2::Mango::loadSpriteFrameForSC(bool large) {
    badgeFrames_ = (large ? largeBagOf(levelID_) : kSmallBag).frames();
    effectFrames_ = kBagEffect.frames();
}

void DailyScene2::Mango::refreshMiniTestCrown() {
    // Taken off first, so that repeated refreshes don't stack crowns and a day that no longer
    // counts as cleared loses its own.
    badgeSprite_->removeChild(kMiniTestCrownName);
    if (!isMiniTest_ || !currentUser().isDayCleared(levelID_, day_)) return;
    badgeSprite_->addIfAny(Sprite::create(badgePicture("daily_badge_common_past_crown.png")),
                           {.anchor = Anchor::BottomLeft, .name = kMiniTestCrownName});
}
