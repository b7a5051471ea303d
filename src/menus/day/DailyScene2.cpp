#include "menus/day/DailyScene2.h"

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

// Rows run from the top, and overhang the area equally on both sides.
Vec2 badgePosition(int day, Size area) {
    const int column = (day - 1) % kColumns;
    const int row = (day - 1) / kColumns;
    const float left = (area.width - kColumns * kCell.width) / 2;
    return {left + (column + 0.5f) * kCell.width, area.height - (row + 0.5f) * kCell.height};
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
    mangoBoard_ = boardNode_->add(
        ::create<Node>(),
        {.at = kBadgeBoardFoot, .anchor = Anchor::MiddleBottom, .size = kBadgeBoardSize});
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
    for (int day = 1; day <= curriculum_->numDays; ++day) {
        const auto mango = ::create<Mango>();
        mango->setupShape(birdID, levelID_, day, /*isLastDay=*/day == curriculum_->numDays,
                          beginsWithMiniTest(curriculum_->findDay(day)));
        mango->isAvailable = day <= lastAvailableDay();
        mango->refresh();
        addBadge(mango, day, badgePosition(day, kBadgeBoardSize));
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
