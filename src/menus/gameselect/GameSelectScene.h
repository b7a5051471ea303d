// The games of the user's selected day, in a row under the level's creature. A tap starts one, and
// on every return the board checks whether the day is cleared. In game-testing mode it offers every
// game of the course instead.
//
// GameSelectScene.cpp has the board, DayClear.cpp the check and DeveloperButtons.cpp the tools.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "menus/gameselect/DayReward.h"
#include "menus/gameselect/GameButton.h"

class Bird;
class CoinTab;
class Scenery;
class ZaveDorovuBackButton;

class GameSelectScene : public Layer {
public:
    using Buttons = std::vector<GameButton*>;

    static Ref<Scene> createScene();
    void init();

    // What game-testing mode offers on the boards of course 'L' or 'M'; nothing for another.
    static std::span<const char* const> gamesForTesting(char course);

    // When the selected day is completed: clears it, pays for it, celebrates and leaves.
    void checkDayClear();

    const Buttons& gameButtons() const { return gameButtons_; }

protected:
    void onEnter() override;
    void onExitStarted() override { leaving_ = true; }

private:
    // The board
    void addStage();
    void showLevel(const LevelCurriculum& level);
    void setCurrentBird(const Ref<Bird>& bird);
    void fitShadowToBird();
    void fillPanel(const LevelCurriculum& level);
    void playIntro();
    void spawnGameEggs(Seconds delay);

    // The day's games
    void addDayGameButtons(const LevelCurriculum& level, int day);
    void addGameButton(const LevelCurriculum& level, int day, int gameIndex);
    void layoutGameButton();
    void layOutTestingButtons();
    void refreshGameButtonForSpecialCourse();
    void clearGameButton();
    void startGame(int gameIndex);
    bool takesTaps() const;
    // From the moment that the check has decided to leave the board.
    bool isClosing() const;

    // The check
    void returnToFirstDay(const LevelCurriculum& level);
    void clearDay(const LevelCurriculum& level, int day, bool grows);
    Action clearSequence(const LevelCurriculum& level, int day, DayReward reward, bool grows);
    void throwCoins(const LevelCurriculum& level, int day, DayReward reward);

    // The developer's tools
    void addAllDebugGameButtons(char course);
    void addDebugGameButton(const std::string& gameName);
    void addDebugPanel(const LevelCurriculum& level, int day);
    void clearGamesByHand(const LevelCurriculum& level, int day, int specialProgress);

    Scenery* gameNode_ = nullptr;
    Node* stageNode_ = nullptr;
    Sprite* leftLeaves_ = nullptr;
    Sprite* rightLeaves_ = nullptr;
    Node* panelNode_ = nullptr;
    Sprite* dayPanel_ = nullptr;
    ZaveDorovuBackButton* backButton_ = nullptr;
    CoinTab* coinTab_ = nullptr;
    Bird* currentBird_ = nullptr;
    Sprite* birdShadow_ = nullptr;
    Buttons gameButtons_;
    Node* debugPanel_ = nullptr;

    std::string levelID_;
    int day_ = 0;  // stays 0 in game-testing mode
    bool firstEnter_ = true;
    bool leaving_ = false;
};
