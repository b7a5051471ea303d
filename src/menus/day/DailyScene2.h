// The day board of a level: a badge for each day, of which any up to the last available one leads
// to that day's games, and the tab of free choice. It celebrates a day that comes back cleared.
#pragma once

#include "engine/Scene.h"
#include "menus/day/DayBoard.h"

class DailyScene2 : public DayBoard {
public:
    class Mango;

    // Both are null for a level that the curriculum lacks.
    static Ref<Scene> createScene(const std::string& levelID);
    static Ref<DailyScene2> create(const std::string& levelID);
    bool init(const std::string& levelID);

    void refreshScene() override;
    void dayChosen(int day) override;
    void showFreechoicePopup(const std::string& gameName, int openCount, int targetCount) override;

private:
    void showCoins(int total) override;
    bool mayLeave() const override;

    void refreshData();
    void setupMangoBoard();
    void showClear(int day);
    Action openingOf(Mango& next);

    bool isSpecialCourse_ = false;
    bool hasNewFreeChoice_ = false;
    bool freeChoiceStartArmed_ = true;
};
