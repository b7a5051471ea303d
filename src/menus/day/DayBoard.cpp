/*
 * Holds what the day boards share: the background, title panel, free choice drawer, coin tab,
 * badges and the motions of a celebration. A subclass calls begin() first and finishSetUp() last,
 * creating mangoBoard_ itself in between. On entering, onEnter() slides the panel in, lets the
 * subclass redraw through refreshScene() and then brings the coins up to date. Touches on badges
 * and the drawer pass through inputEnabled_, which subclasses close while a day is opened or
 * celebrated.
 */
#include "menus/day/DayBoard.h"

#include "core/CurriculumManager.h"
#include "core/LogManager.h"
#include "core/StrictLogManager.h"
#include "core/UserManager.h"
#include "engine/Actions.h"
#include "locale/GameSoundManager.h"
#include "locale/SoundEffect.h"
#include "menus/common/MenuParts.h"
#include "menus/common/Navigation.h"
#include "menus/day/DayParts.h"
#include "toolkit/GameFrame.h"
#include "toolkit/Motions.h"
#include "toolkit/Reach.h"
#include "toolkit/Sounds.h"
#include "toolkit/ToolKey.h"
#include "toolkit/touch/Listeners.h"

namespace {

constexpr auto kMusic = "Common/Music/BGM2_DailySelection.m4a";
constexpr auto kFanfare = "Common/Sounds/Effect/SFX_Fanfare1.m4a";

constexpr Vec2 kPanelHiddenPosition = kGameSize.at(Anchor::MiddleTop);
constexpr Vec2 kPanelTitleOffset{0, -42};
constexpr Seconds kPanelDelay = 0.3f;
constexpr Seconds kPanelSlideTime = 0.5f;
constexpr Vec2 kCoinSource{1280, 250};

// The developer's keys end at the window's right margin: centred 300 in from the edge, as they
// once were, the longer one ran past it.
constexpr float kClearAllHeight = 400;
constexpr float kClearLastHeight = 200;

constexpr float kDuckedScale = 0.8f;
constexpr float kSwollenScale = 1.2f;
constexpr Seconds kCelebrationDelay = 0.3f;
constexpr Seconds kDuckTime = 0.6f;
constexpr Seconds kSwellTime = 0.3f;
constexpr Seconds kSettleTime = 0.2f;
constexpr Seconds kBreath = 0.1f;
constexpr Seconds kCompletionDelay = 0.8f;

const char* panelPictureOf(const LevelCurriculum& level) {
    // Level 0 has one panel for both courses, so it is tested before the course.
    if (level.levelNumber == 0) return "daily_panel_prek.png";
    return level.categoryChar == kLiteracyCourse ? "daily_panel_literacy.png"
                                                 : "daily_panel_math.png";
}

}  // namespace

// An unknown level returns before anything is logged or added, so the caller can drop the board
// without cleaning up. Later steps rely on curriculum_ and boardNode_ being set here.
bool DayBoard::begin(const std::string& levelID, std::string_view background) {
    curriculum_ = CurriculumManager::getInstance().findCurriculum(levelID);
    if (!curriculum_) return false;
    levelID_ = levelID;
    eventLog().dayChoice_Begin(levelID);

    setContentSize(winSize());
    add(createBackgroundSprite(dayPicture(background)));
    boardNode_ = add(createGameNode(Anchor::MiddleTop));
    return true;
}

void DayBoard::addTreetopAndBackButton() {
    add(Sprite::create(dayPicture("daily_treetop_right.png")),
        {.at = contentSize().at(Anchor::TopRight), .anchor = Anchor::TopRight});
    addBackButton(*this)->onBack = [this] { eventLog().dayChoice_End_Quit(levelID_); };
}

void DayBoard::addLevelPanel(const Ref<Label>& title) {
    // Anchored by its bottom edge at the top of the game area, the panel starts just above it;
    // onEnter() brings it down by its own height.
    levelPanel_ = boardNode_->add(Sprite::create(dayPicture(panelPictureOf(*curriculum_))),
                                  {.at = kPanelHiddenPosition, .anchor = Anchor::MiddleBottom});
    levelPanel_->add(title, {.at = levelPanel_->middle() + kPanelTitleOffset});
}

void DayBoard::addFreeChoiceTab(const Ref<FreeChoiceDrawer>& tab) {
    freeChoiceTab_ = add(tab);
    tab->takesTouches = [this] { return inputEnabled_; };
    // The open drawer fills the window: the coin tab would lie on its upper right game, and at
    // 4:3 on a game's popup.
    tab->onOpenChanged = [this](bool open) {
        // The coin tab is made only in finishSetUp(), after the drawer, so it may not exist yet.
        if (coinTab_) coinTab_->setVisible(!open);
    };
    tab->onGameChosen = [this](const std::string& gameName, const FreeChoiceInfo& info) {
        showFreechoicePopup(gameName, info.openCount, info.targetCount);
    };
}

void DayBoard::finishSetUp() {
    coinTab_ = addCoinTab(*this);
    if (currentUser().debugMode) {
        const float x = reachableArea(*this).maxX();
        addToolKey(*this, "Clear All but Last",
                   {.at = {x, kClearAllHeight}, .anchor = Anchor::MiddleRight},
                   [this] { clearAllButLast(); });
        addToolKey(*this, "ClearLast", {.at = {x, kClearLastHeight}, .anchor = Anchor::MiddleRight},
                   [this] { clearLast(); });
    }
    sounds().playBGM(kMusic, /*loop=*/false);
}

void DayBoard::addBadge(const Ref<DayBadge>& badge, int day, Vec2 position) {
    listenTo(*mangoBoard_->add(badge, {.at = position, .tag = day}), day);
}

void DayBoard::removeBadges() {
    mangoBoard_->removeAllChildren();
    // A celebration that is under way ends with its badge, and would leave the input closed.
    inputEnabled_ = true;
}

// The conditions are asked at touch time, so a badge follows later changes of lastAvailableDay_
// without being registered again. mayLeave() is asked before the sound, so a refused press stays
// silent.
void DayBoard::listenTo(DayBadge& badge, int day) {
    const auto choose = [this, day] {
        if (!mayLeave()) return;
        SoundEffect(kButtonSound).play();
        dayChosen(day);
    };
    listenToPresses(
        badge, {.takesTouches = [this, day] { return inputEnabled_ && day <= lastAvailableDay_; },
                .showPressed = [&badge](bool pressed) { badge.setTouched(pressed); },
                .onClick = choose});
}

void DayBoard::onEnter() {
    const Vec2 shown = kPanelHiddenPosition - Vec2{0, levelPanel_->height()};
    // Stops a slide that may still be running and puts the panel back, so that it slides in afresh
    // each time the board is entered.
    levelPanel_->stopAllActions();
    levelPanel_->setPosition(kPanelHiddenPosition);
    levelPanel_->run(
        sequence(wait(kPanelDelay), easeOut(moveTo(kPanelSlideTime, shown), kSharpEase)));

    refreshScene();
    const int coins = currentUser().getStars();
    if (coins != CoinTab::_numCoin()) showCoins(coins);
}

// The tab is given the difference, not the total: with 100 shown and 120 owned, 20 are added.
void DayBoard::showCoins(int total) {
    coinTab_->addCoin(total - CoinTab::_numCoin(), kCoinSource, /*row=*/false);
}

bool DayBoard::refreshFreeChoices() {
    // The former list goes in for comparison and must not be replaced before this call.
    FreeChoices choices = listFreeChoices(*curriculum_, freeChoiceInfos_);
    freeChoiceInfos_ = std::move(choices.infos);
    return choices.hasNewGame;
}

void DayBoard::setDayPosition(DayPosition position) {
    currentDay_ = position.currentDay;
    lastAvailableDay_ = position.lastAvailableDay;
}

void DayBoard::pushGamesOf(int day) {
    pushGameBoard();
    LogManager::getInstance().logEvent("DailyScene", "select_day", levelID_, day);
}

void DayBoard::dismiss() {
    popMenu();
}

// `turn` runs after 0.3 + 0.6 + 0.3 = 1.2 seconds, when the node has shrunk to 0.8 and swollen to
// 1.2 times its size. The fanfare follows it, and then the node settles back to 1.
Action DayBoard::celebration(Action turn) {
    return sequence(wait(kCelebrationDelay), scaleTo(kDuckTime, kDuckedScale),
                    scaleTo(kSwellTime, kSwollenScale), turn, playing(kFanfare),
                    scaleTo(kSettleTime, 1), wait(kBreath));
}

Action DayBoard::swelling() {
    return sequence(wait(kBreath), scaleTo(kSwellTime, kSwollenScale));
}

// Used when no next day is left to open, so it must open the input itself. A subclass that wants
// to leave the board adds that step after it.
Action DayBoard::completion() {
    return sequence(wait(kCompletionDelay), [this] {
        eventLog().dayChoice_End_Complete(levelID_);
        inputEnabled_ = true;
    });
}

void DayBoard::clearAllButLast() {
    if (!canNavigate()) return;
    // Stops short of the last day: of 14 days it clears 1 to 13. A level with a single day gets
    // none cleared, but the board is still left.
    for (int day = 1; day < curriculum_->numDays; ++day) currentUser().setDayCleared(levelID_, day);
    eventLog().dayChoice_End_Quit(levelID_);
    dismiss();
}

void DayBoard::clearLast() {
    // Makes the last day the shown one before refreshing, so that DailyScene, which compares the
    // shown day with the new progress, can celebrate it as if it had just been played.
    currentDay_ = curriculum_->numDays;
    currentUser().setDayCleared(levelID_, currentDay_);
    refreshScene();
}
