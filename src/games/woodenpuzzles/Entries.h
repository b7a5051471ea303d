// How the launcher starts the two wooden puzzles: the entry draws a worksheet of its level, picks
// the free or the ordered scene by the worksheet's play and gives it a store of that worksheet.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Scene.h"

namespace zavedorovu::woodenpuzzles {

class PuzzleEntry {
public:
    explicit PuzzleEntry(std::string gameName) : gameName_(std::move(gameName)) {}
    PuzzleEntry(std::string gameName, int levelID, std::function<void()> onSuccess,
                std::function<void()> onFail)
        : PuzzleEntry(std::move(gameName)) {
        setLevelID(levelID);
        setOnSuccess(std::move(onSuccess));
        setOnFail(std::move(onFail));
    }

    void setLevelID(int levelID) { LevelID = levelID; }
    void setOnSuccess(std::function<void()> callback) { OnSuccess = std::move(callback); }
    void setOnFail(std::function<void()> callback) { OnFail = std::move(callback); }

    // Throws what the table throws, and std::out_of_range for a level without a puzzle to finish.
    Ref<Scene> createScene() const;
    // Of the current language, ascending.
    std::vector<int> getCandidateLevelIDs() const;

    int LevelID = 0;
    std::function<void()> OnSuccess;
    std::function<void()> OnFail;

private:
    std::string gameName_;
};

struct AlphabetPuzzle : PuzzleEntry {
    AlphabetPuzzle() : PuzzleEntry("AlphabetPuzzle") {}
    AlphabetPuzzle(int levelID, std::function<void()> onSuccess, std::function<void()> onFail)
        : PuzzleEntry("AlphabetPuzzle", levelID, std::move(onSuccess), std::move(onFail)) {}
};

struct NumberPuzzle : PuzzleEntry {
    NumberPuzzle() : PuzzleEntry("NumberPuzzle") {}
    NumberPuzzle(int levelID, std::function<void()> onSuccess, std::function<void()> onFail)
        : PuzzleEntry("NumberPuzzle", levelID, std::move(onSuccess), std::move(onFail)) {}
};

}  // namespace zavedorovu::woodenpuzzles
