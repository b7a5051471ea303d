// What the day board and its older form share: a level's badges under its title panel, a drawer of
// free-choice games, and the way to a day's games and back. A subclass adds the parts in its own
// order, and says what the user's progress makes of them each time the board is shown.
#pragma once

#include <string>

#include "engine/Label.h"
#include "menus/day/DayBadge.h"
#include "menus/day/FreeChoiceDrawer.h"

class CoinTab;

class DayBoard : public Node {
public:
    using FreeChoiceInfo = ::FreeChoiceInfo;

    virtual void refreshScene() = 0;
    virtual void dayChosen(int day) = 0;
    virtual void showFreechoicePopup(const std::string& gameName, int openCount,
                                     int targetCount) = 0;

    void setupFreechoiceTab() { freeChoiceTab_->setGames(freeChoiceInfos_); }
    void showChoiceTab(bool open) { freeChoiceTab_->setOpen(open); }
    void dismiss();

    int currentDay() const { return currentDay_; }
    int lastAvailableDay() const { return lastAvailableDay_; }
    // Null when the level has no such day.
    template <class Badge = DayBadge>
    Badge* badge(int day) const {
        return mangoBoard_->child<Badge>(day);
    }

protected:
    static constexpr Size kBadgeBoardSize{1200, 1200};
    static constexpr Color kPanelTextColor{255, 252, 236};

    // Logs the beginning, and adds the background and the empty board. False for an unknown level.
    bool begin(const std::string& levelID, std::string_view background);
    void addTreetopAndBackButton();
    void addLevelPanel(const Ref<Label>& title);
    void addFreeChoiceTab(const Ref<FreeChoiceDrawer>& tab);
    // Adds the coins and the developer's buttons, and starts the music.
    void finishSetUp();
    void addBadge(const Ref<DayBadge>& badge, int day, Vec2 position);
    void removeBadges();

    void onEnter() override;
    void onExit() override { inputEnabled_ = true; }
    // Brings the shown number of coins up to `total`.
    virtual void showCoins(int total);
    // Whether a finger that is lifted from a badge may choose its day.
    virtual bool mayLeave() const { return true; }

    // Answers whether a game has newly opened.
    bool refreshFreeChoices();
    void setDayPosition(DayPosition position);
    void pushGamesOf(int day);
    bool hasDay(int day) const { return badge(day) != nullptr; }

    // The steps of a cleared day's celebration, all run by that day's badge.

    // It ducks, springs up and has `turn` change its look to a fanfare.
    static Action celebration(Action turn);
    // The next day's badge swells.
    static Action swelling();
    // Without a next day: logs the end and opens the input.
    Action completion();

    const LevelCurriculum* curriculum_ = nullptr;
    std::string levelID_;
    Node* boardNode_ = nullptr;
    Node* mangoBoard_ = nullptr;
    CoinTab* coinTab_ = nullptr;
    FreeChoiceDrawer* freeChoiceTab_ = nullptr;
    int currentDay_ = 0;
    bool chosenDayWasCleared_ = false;
    bool inputEnabled_ = true;

private:
    void listenTo(DayBadge& badge, int day);
    void clearAllButLast();
    void clearLast();

    Sprite* levelPanel_ = nullptr;
    FreeChoiceInfos freeChoiceInfos_;
    int lastAvailableDay_ = 0;
};
