#include "menus/day/DailyScene2.h"

#include <algorithm>

#include "base/MavoUtil.h"
#include "core/UserManager.h"
#include "engine/Actions.h"
#include "locale/GameSoundManager.h"
#include "locale/LanguageManager.h"
#include "menus/common/Bird.h"
#include "menus/common/MenuParts.h"
#include "menus/common/Navigation.h"
#include "menus/day/DayParts.h"
#include "menus/day/FreeChoicePopup.h"
#include "menus/day/FreeChoiceTab.h"
#include "menus/day/LightBeam.h"
#include "menus/day/Mango.h"
#include "menus/day/SpokenNames.h"
#include "toolkit/DeviceSpec.h"

namespace DailyScene2Space {
namespace {

constexpr Vec2 kBadgeBoardFoot{1280, 346};
constexpr Size kCell{288, 239};
constexpr int kColumns = 7;
// At the least size of text: at 75 the level's name stood 38 pixels high at 1280 x 900.
constexpr float kTitleSize = kSmallestTextSize;

constexpr Seconds kShrinkTime = 0.3f;
constexpr Seconds kTabJumpDelay = 0.5f;
constexpr Seconds kTabJumpTime = 1.5f;
constexpr float kTabJumpHeight = 200;
constexpr int kTabJumps = 2;

// The game's name and its levels' numbers at the least size of text, not at 75, where they stood
// 38 pixels high at 1280 x 900.
constexpr float kPopupTitleSize = kSmallestTextSize;
constexpr float kPopupNameSize = 90;
constexpr float kPopupNumberSize = kSmallestTextSize;
constexpr float kPopupCloseOffset = 600;  // from the middle

// The rows share the board's height evenly, at most 480 apart, and stand in its middle: from the
// top, at 239 apart, fourteen days left the lower two thirds of the tree bare. Where there is room
// the badges are drawn larger, up to 1.15 times, their columns 300 apart rather than 288, so that
// they keep apart and the current day's glow keeps clear of the window's sides. Rows overhang the
// board equally on both sides, and a last row that is short stands in the middle rather than at
// the left, as the special course's fifteenth day would stand alone under the first.
constexpr float kMostRowPitch = 480;
constexpr float kMostBadgeScale = 1.15f;
constexpr float kColumnPitch = 300;

struct BadgeLayout {
    float scale;  // of the board
    float pitch;  // of the rows, in the board's parent
};

BadgeLayout badgeLayout(int days, Size area) {
    const int rows = std::max(1, (days + kColumns - 1) / kColumns);
    const float pitch = std::min(kMostRowPitch, area.height / rows);
    return {std::clamp(pitch / kCell.height, 1.0f, kMostBadgeScale), pitch};
}

// In the board's own units, which its scale draws larger about its middle.
Vec2 badgePosition(int day, int days, Size area, const BadgeLayout& layout) {
    const int column = (day - 1) % kColumns;
    const int row = (day - 1) / kColumns;
    const int rows = (days + kColumns - 1) / kColumns;
    const int inRow = std::min(kColumns, days - row * kColumns);
    const Vec2 fromMiddle{(column - (inRow - 1) / 2.0f) * kColumnPitch,
                          ((rows - 1) / 2.0f - row) * layout.pitch};
    return area.at(Anchor::Middle) + fromMiddle / layout.scale;
}

bool beginsWithMiniTest(const DayCurriculum* day) {
    return day && !day->games.empty() &&
           MavoUtil::contains(day->games.front().gameParameter, "MiniTest");
}

}  // namespace
}  // namespace DailyScene2Space

using namespace DailyScene2Space;

Ref<Scene> DailyScene2::createScene(const std::string& levelID) {
    return sceneWith(create(levelID));
}

Ref<DailyScene2> DailyScene2::create(const std::string& levelID) {
    return ::create<DailyScene2>(levelID);
}

bool DailyScene2::init(const std::string& levelID) {
    sounds().stopBGM();
    currentUser().selectedDay = 0;
    if (!begin(levelID, "daily_bg_large.png")) return false;
    isSpecialCourse_ = isSpecialCourseID(levelID);
    if (isSpecialCourse_) Mango::loadSpecialCourseSheets(curriculum_->categoryChar);

    boardNode_->add(::create<LightBeam>(dayPicture("daily_beam_large.png"), Anchor::MiddleTop),
                    {.at = kGameSize.at(Anchor::MiddleTop)});
    addTreetopAndBackButton();
    mangoBoard_ = boardNode_->add(::create<Node>(),
                                  {.at = kBadgeBoardFoot + Vec2{0, kBadgeBoardSize.height / 2},
                                   .anchor = Anchor::Middle,
                                   .size = kBadgeBoardSize});
    addLevelPanel(
        Label::create(curriculum_->categoryName,
                      {.font = kSystemFont, .size = kTitleSize, .color = kPanelTextColor}));
    addFreeChoiceTab(::create<FreeChoiceTab>());
    freeChoiceTab_->setVisible(!isSpecialCourse_);
    freeChoiceTab_->onToggled = [this] { hasNewFreeChoice_ = false; };
    finishSetUp();
    return true;
}

void DailyScene2::refreshScene() {
    UserManager& user = currentUser();
    if (std::exchange(chosenDayWasCleared_, false)) {
        setupMangoBoard();
        setupFreechoiceTab();
        user.selectedDay = 0;
        return;
    }

    refreshData();
    setupFreechoiceTab();
    if (hasDay(user.selectedDay) && user.isDayCleared(levelID_, user.selectedDay)) {
        return showClear(user.selectedDay);
    }
    setupMangoBoard();
    if (user.isLevelCleared(levelID_)) showChoiceTab(true);
}

void DailyScene2::refreshData() {
    if (refreshFreeChoices()) hasNewFreeChoice_ = true;
    setDayPosition(advanceCurrentDay(*curriculum_));
}

void DailyScene2::setupMangoBoard() {
    removeBadges();
    const int birdID = Bird::getBirdID(curriculum_->categoryChar, curriculum_->levelNumber);
    const int days = curriculum_->numDays;
    const BadgeLayout layout = badgeLayout(days, kBadgeBoardSize);
    mangoBoard_->setScale(layout.scale);
    for (int day = 1; day <= days; ++day) {
        const auto mango = ::create<Mango>();
        mango->setupShape(birdID, levelID_, day, /*isLastDay=*/day == days,
                          beginsWithMiniTest(curriculum_->findDay(day)));
        mango->isAvailable = day <= lastAvailableDay();
        mango->refresh();
        addBadge(mango, day, badgePosition(day, days, kBadgeBoardSize, layout));
    }
}

void DailyScene2::dayChosen(int day) {
    if (!std::exchange(inputEnabled_, false)) return;
    UserManager& user = currentUser();
    if (currentDay_ < day) {
        user.setCurrentDay(levelID_, day);
        for (const int changed : {std::exchange(currentDay_, day), day}) {
            if (Mango* mango = badge<Mango>(changed)) mango->refresh();
        }
    }
    user.selectedDay = day;
    chosenDayWasCleared_ = user.isDayCleared(levelID_, day);
    pushGamesOf(day);
}

void DailyScene2::showClear(int day) {
    inputEnabled_ = false;
    Mango* cleared = badge<Mango>(day);
    Mango* next = currentDay_ != day ? badge<Mango>(currentDay_) : nullptr;
    const auto leaveClearedLevel = [this] {
        if (currentUser().isLevelCleared(levelID_)) dismiss();
    };
    cleared->run(sequence(celebration([cleared] { cleared->refresh(); }),
                          next ? openingOf(*next) : sequence(completion(), leaveClearedLevel)));

    if (std::exchange(hasNewFreeChoice_, false)) {
        freeChoiceTab_->run(
            sequence(wait(kTabJumpDelay), jumpBy(kTabJumpTime, {}, kTabJumpHeight, kTabJumps)));
    }
    currentUser().selectedDay = 0;
}

Action DailyScene2::openingOf(Mango& next) {
    const auto open = [this, &next] {
        next.isAvailable = true;
        next.refresh();
        inputEnabled_ = true;
    };
    return onNode(&next, sequence(swelling(), open, scaleTo(kShrinkTime, 1)));
}

void DailyScene2::showFreechoicePopup(const std::string& gameName, int /*openCount*/,
                                      int targetCount) {
    sayGameName(gameName);
    freeChoiceStartArmed_ = true;
    const FreeChoicePopup::Options options{.title = nativeForm(localized(gameName)),
                                           .titleFont = kBoldFont,
                                           .titleSize = kPopupTitleSize,
                                           .nameSize = kPopupNameSize,
                                           .numberSize = kPopupNumberSize,
                                           .closeX = width() / 2 + kPopupCloseOffset,
                                           .mayStart = [this] {
                                               return std::exchange(freeChoiceStartArmed_, false) &&
                                                      canNavigate();
                                           }};
    ::create<FreeChoicePopup>(this, gameName, targetCount, options)->show(this, /*animated=*/true);
}

void DailyScene2::showCoins(int total) {
    if (isSpecialCourse_) return coinTab_->setCoinLabel(total);
    DayBoard::showCoins(total);
}

bool DailyScene2::mayLeave() const {
    return canNavigate();
}
