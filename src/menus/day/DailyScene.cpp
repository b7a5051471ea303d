/*
 * Runs a day board whose large start button and bird stand for the current day, beside a grid of
 * badges. DayBoard::onEnter() calls refreshScene(), which either redraws the board or, when
 * progress has moved past the day last shown, celebrates that day through showClear(). Choosing a
 * day, by badge, button or bird, ends in dayChosen(), which stores the choice and opens the day's
 * games. inputEnabled_ ties these together: a choice or a celebration closes it, and rebuilding
 * the badges or reaching the end of the celebration opens it again.
 */
#include "menus/day/DailyScene.h"

#include "core/UserManager.h"
#include "engine/Actions.h"
#include "locale/LanguageManager.h"
#include "menus/common/Bird.h"
#include "menus/common/MenuParts.h"
#include "menus/common/Navigation.h"
#include "menus/day/DayParts.h"
#include "menus/day/FreeChoicePopup.h"
#include "menus/day/FreeChoiceStrip.h"
#include "menus/day/LightBeam.h"
#include "menus/day/OlderMango.h"
#include "menus/day/StartButton.h"
#include "toolkit/DeviceSpec.h"
#include "toolkit/Labels.h"
#include "toolkit/Motions.h"

namespace DailySceneSpace {
namespace {

using Status = DailyScene::Mango::Status;

constexpr Vec2 kBadgeBoardInset{184, 280};  // from the top-left corner
constexpr Size kCell{154, 164};
constexpr Size kCellGap{52, 66};
constexpr int kColumns = 6;
constexpr Vec2 kCrownOffset{28, 6};
constexpr float kTitleSize = 70;

// In the beam of light.
constexpr Vec2 kButtonShadowPosition{420, 200};
constexpr Vec2 kButtonFoot{429, 190};
constexpr Vec2 kBirdFeet{429, 772};

constexpr Seconds kFoldDelay = 0.3f;
constexpr Seconds kFoldTime = 0.5f;
constexpr Seconds kUnfoldedRest = 0.1f;
constexpr Seconds kSettleTime = 0.3f;
constexpr Vec2 kBirdJump{0, 150};
constexpr Seconds kBirdRiseTime = 1.2f;

constexpr float kPopupTitleSize = 35;
constexpr float kPopupNameSize = 120;
constexpr float kPopupNumberSize = 100;
constexpr float kPopupCloseX = 1985;

// Days count from 1 and fill rows of six from the top left, while y grows upwards. Day 8 is column
// 1, row 1: with steps of 206 and 230 its centre lies at x = 206 + 77 = 283 and 230 + 82 = 312
// below the top of the area.
Vec2 badgePosition(int day, Size area) {
    const int column = (day - 1) % kColumns;
    const int row = (day - 1) / kColumns;
    const Size step = kCell + kCellGap;
    return {column * step.width + kCell.width / 2,
            area.height - row * step.height - kCell.height / 2};
}

}  // namespace
}  // namespace DailySceneSpace

using namespace DailySceneSpace;

Ref<Scene> DailyScene::createScene(const std::string& levelID) {
    return sceneWith(create(levelID));
}

Ref<DailyScene> DailyScene::create(const std::string& levelID) {
    return ::create<DailyScene>(levelID);
}

bool DailyScene::init(const std::string& levelID) {
    // begin() must succeed first: it finds curriculum_ and makes boardNode_, which all the steps
    // below use. It fails for a level that the curriculum lacks.
    if (!begin(levelID, "daily_bg.png")) return false;
    // The inset is measured from the top, but the board is placed by its lower left corner, so its
    // own height is subtracted as well.
    const Vec2 corner{kBadgeBoardInset.x, height() - kBadgeBoardInset.y - kBadgeBoardSize.height};
    mangoBoard_ = boardNode_->add(::create<Node>(), {.at = corner, .size = kBadgeBoardSize});
    addLevelPanel(MavoUtil::createLabel(curriculum_->categoryName, kTitleSize, {}, kBoldFont,
                                        kPanelTextColor));
    addStartCorner();
    addTreetopAndBackButton();
    addFreeChoiceTab(::create<FreeChoiceStrip>());
    finishSetUp();
    return true;
}

void DailyScene::addStartCorner() {
    Node* light =
        boardNode_->add(::create<LightBeam>(dayPicture("daily_beam.png"), Anchor::TopRight),
                        {.at = kGameSize.at(Anchor::TopRight)});
    light->add(Sprite::create(dayPicture("daily_button_shadow.png")),
               {.at = kButtonShadowPosition});

    startButton_ = light->add(::create<StartButton>(), {.at = kButtonFoot});
    startButton_->takesTouches = [this] { return inputEnabled_; };
    startButton_->onClick = [this] { startCurrentDay(); };

    bird_ = light->add(Bird::create(curriculum_->categoryChar, curriculum_->levelNumber, levelID_),
                       {.at = kBirdFeet});
    bird_->setStatus(Bird::BirdStatus::Creature);
    bird_->setBirdProgress(currentUser().ratioDayCleared(levelID_));
    // The bird is a second start button, but it answers only while the real one is ready.
    bird_->onTap = [this] {
        if (startButton_->isReady()) startCurrentDay();
    };
}

void DailyScene::startCurrentDay() {
    bird_->runTouchAnimation();
    SoundEffect(kButtonSound).play();
    dayChosen(currentDay_);
}

void DailyScene::setStartButtonPressed(bool pressed) {
    startButton_->setPressed(pressed);
}

void DailyScene::setStartButtonText(int day) {
    startButton_->setDay(day);
}

// A cleared day that was merely played again skips the progress check, and the exchange makes that
// hold for one return only. Otherwise the day shown before is compared with the fresh one: if it
// was 3 and is now 4, day 3 is celebrated. That path returns before setupMangoBoard(), because
// showClear() animates the badges that already stand on the board.
void DailyScene::refreshScene() {
    if (!std::exchange(chosenDayWasCleared_, false)) {
        const int shownDay = currentDay_;
        refreshData();
        if (hasDay(shownDay) && shownDay != currentDay_) {
            setupFreechoiceTab();
            return showClear(shownDay);
        }
        // Past the last day there is nothing left to start, so the button retires instead of
        // showing a number that no badge has.
        if (currentDay_ > curriculum_->numDays) {
            startButton_->retire();
        } else {
            setStartButtonText(currentDay_);
        }
    }
    setupMangoBoard();
    setupFreechoiceTab();
    if (currentDay_ > 1) showChoiceTab(true);
}

void DailyScene::refreshData() {
    refreshFreeChoices();
    setDayPosition(advanceCurrentDayWrapping(*curriculum_));
}

void DailyScene::setupMangoBoard() {
    removeBadges();
    for (int day = 1; day <= curriculum_->numDays; ++day) {
        const bool isLastDay = day == curriculum_->numDays;
        const auto mango = ::create<Mango>();
        mango->setupShape(day, isLastDay);
        // The current day is tested first, so it is drawn active even if it has been cleared. A
        // cleared day that is not current keeps the status it was made with.
        if (day == currentDay_) {
            mango->setStatus(Status::Active);
        } else if (!currentUser().isDayCleared(levelID_, day)) {
            mango->setStatus(Status::Unavailable);
        }
        addBadge(mango, day,
                 badgePosition(day, kBadgeBoardSize) + (isLastDay ? kCrownOffset : Vec2{}));
    }
}

// Closing the input in the same step as testing it lets only the first of two quick taps through.
// Choosing an uncleared day makes it the current one, which is also the day that refreshScene()
// will later compare with the progress. Choosing a cleared day leaves currentDay_ and the badges
// as they are.
void DailyScene::dayChosen(int day) {
    if (!std::exchange(inputEnabled_, false)) return;
    currentUser().setCurrentDay(levelID_, day);
    chosenDayWasCleared_ = currentUser().isDayCleared(levelID_, day);
    if (!chosenDayWasCleared_ && day != currentDay_) {
        // Uses currentDay_ before it is overwritten below. The lookup may find no badge, as when
        // the current day has passed the last.
        if (Mango* former = badge<Mango>(currentDay_)) former->setStatus(Status::Unavailable);
        if (Mango* chosen = badge<Mango>(day)) chosen->setStatus(Status::Active);
        currentDay_ = day;
    }
    currentUser().selectedDay = day;  // the game board shows the games of this day
    pushGamesOf(day);
}

// Expects `day` to have a badge, which refreshScene() checks with hasDay(), and currentDay_ to be
// the new day already. When the last day was cleared there is no badge for the new one, so the
// sequence ends with completion() and leaves the board.
void DailyScene::showClear(int day) {
    inputEnabled_ = false;
    Mango* cleared = badge<Mango>(day);
    Mango* next = badge<Mango>(currentDay_);
    // Handed to celebration(), which calls it while the badge is at its largest, so the change of
    // picture falls on the peak of the swelling.
    const auto ripen = [this, cleared] {
        cleared->setStatus(Status::Done);
        growBird();
        showChoiceTab(true);
    };
    cleared->setStatus(Status::Active);
    cleared->run(sequence(celebration(ripen),
                          next ? openingOf(*next) : sequence(completion(), [this] { dismiss(); })));

    // The button folds to zero width and hides. Only openingOf() unfolds it again, with the new
    // day's number, so after the last day it stays hidden.
    startButton_->run(
        sequence(wait(kFoldDelay), easeOut(scaleTo(kFoldTime, 0, 1), kGentleEase), hide()));
    bird_->run(hop(kBirdRiseTime, kBirdJump, [this] { bird_->runTouchAnimation(); }));
}

// The cleared badge runs this as the tail of its own sequence, and onNode() turns the motion on
// `next` instead. Input opens only once the button has unfolded and rested, so the new day cannot
// be started while its button is still moving.
Action DailyScene::openingOf(Mango& next) {
    const auto open = [this, &next] {
        next.setStatus(Status::Active);
        setStartButtonText(currentDay_);
        startButton_->setVisible(true);
        startButton_->run(sequence(
            easeOut(scaleTo(kFoldTime, 1), kGentleEase), wait(kUnfoldedRest),
            [this] { inputEnabled_ = true; }, scaleTo(kSettleTime, 1)));
    };
    return onNode(&next, sequence(swelling(), open));
}

void DailyScene::growBird() {
    bird_->setBirdProgress(currentUser().ratioDayCleared(levelID_));
    bird_->loadAnimation();
}

void DailyScene::showFreechoicePopup(const std::string& gameName, int /*openCount*/,
                                     int targetCount) {
    // Only the title is translated; the popup itself gets the game's untranslated name.
    const FreeChoicePopup::Options options{.title = localized(gameName),
                                           .titleFont = kSystemFont,
                                           .titleSize = kPopupTitleSize,
                                           .nameSize = kPopupNameSize,
                                           .numberSize = kPopupNumberSize,
                                           .closeX = kPopupCloseX,
                                           // Two fingers that lift together start one game.
                                           .mayStart = canNavigate};
    ::create<FreeChoicePopup>(this, gameName, targetCount, options)->show(this, /*animated=*/true);
}
