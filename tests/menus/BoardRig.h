// The rig with a curriculum of one level, a user who has no progress in it, and its boards at hand.
#pragma once

#include <set>

#include "core/UserManager.h"
#include "menus/MenuRig.h"
#include "menus/day/DailyScene2.h"
#include "menus/gameselect/GameSelectScene.h"

using Texts = std::vector<std::string>;

struct TestLevel {
    // A day is its games as "name level parameter", with commas between them.
    Texts days;
    int number = 5;
    char course = kLiteracyCourse;
};

// Days of two games each, on which the next day is not yet available.
Texts plainDays(int count);

RigOptions withLevel(const TestLevel& level, RigOptions options = {});

// Answers as a test tells it to, where the app's own answers are fixed.
struct ScriptedUser : UserManager {
    bool isGameCleared(LevelID, int, int index) const override {
        return clearedGames.contains(index);
    }
    PretestProgressType getPretestProgressType(LevelID) const override { return placement; }

    std::set<int> clearedGames;  // of every day
    PretestProgressType placement = PretestProgressType::Unlocked;
};

class BoardRig : public MenuRig {
public:
    explicit BoardRig(const TestLevel& level, RigOptions options = {});

    void clearDays(std::initializer_list<int> days);

    // Each board is shown over an empty scene, has come to rest, and the journal is cleared.
    template <class Board = DailyScene2>
    Board& openDayBoard() {
        show(Board::createScene(id));
        return *find<Board>();
    }
    GameSelectScene& openGameBoard(int day);
    // Covers the running scene for a moment, as a game would.
    void comeBack();

    // Taps the badge of the running day board, and waits for whatever that opens.
    void tapDay(int day);
    void toggleDrawer();
    // Two fingers that lift in the same frame.
    void tapBoth(const Node& first, const Node& second);
    bool showsNoBoard() const { return sceneName() == kFloorName; }
    int coins() { return host().getStars(); }

    const std::string id;
    ScriptedUser& user;

private:
    static constexpr auto kFloorName = "Floor";

    void show(const Ref<Scene>& board);
};
