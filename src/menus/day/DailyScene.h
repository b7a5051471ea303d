// The older day board, which no menu opens at present: small badges beside a large button that
// starts the current day, with the level's creature standing on it, and a strip of free choice.
// Its current day passes the last one when the whole level is cleared.
#pragma once

#include "engine/Scene.h"
#include "menus/day/DayBoard.h"

class Bird;
class StartButton;

class DailyScene : public DayBoard {
public:
    class Mango;

    // Both are null for a level that the curriculum lacks.
    static Ref<Scene> createScene(const std::string& levelID);
    static Ref<DailyScene> create(const std::string& levelID);
    bool init(const std::string& levelID);

    void refreshScene() override;
    void dayChosen(int day) override;
    void showFreechoicePopup(const std::string& gameName, int openCount, int targetCount) override;

    void setStartButtonPressed(bool pressed);
    void setStartButtonText(int day);

private:
    void addStartCorner();
    void startCurrentDay();
    void refreshData();
    void setupMangoBoard();
    void showClear(int day);
    Action openingOf(Mango& next);
    void growBird();

    Bird* bird_ = nullptr;
    StartButton* startButton_ = nullptr;
};
