// The small value through which the launcher starts a game and lists its levels.
//
//     using Spelling = WorksheetGame<SpellingScene, LevelData>;
//     void SpellingScene::init(WorksheetPlay<Problem> play);
#pragma once

#include <functional>
#include <vector>

#include "engine/Scene.h"
#include "toolkit/Levels.h"

// A level and two callbacks. A game without worksheets derives from it and adds `createScene`.
class GameWrapper {
public:
    using Callback = std::function<void()>;

    GameWrapper() = default;
    GameWrapper(int levelID, Callback onSuccess, Callback onFail)
        : LevelID(levelID), OnSuccess(std::move(onSuccess)), OnFail(std::move(onFail)) {}

    void setLevelID(int level) { LevelID = level; }
    void setOnSuccess(Callback callback) { OnSuccess = std::move(callback); }
    void setOnFail(Callback callback) { OnFail = std::move(callback); }

protected:
    int LevelID = 0;
    Callback OnSuccess;
    Callback OnFail;
};

// All that a scene is told about its play. Either callback may be empty.
template <class Problem>
struct WorksheetPlay {
    int LevelID = 0;
    int SheetID = 0;
    BasicWorksheet<Problem> worksheet;
    GameWrapper::Callback OnSuccess;
    GameWrapper::Callback OnFail;
};

// Draws a worksheet from `LevelData::defaultData()` and gives it to the `init` of `GameScene`,
// which is a `Scene`.
template <class GameScene, class LevelData>
class WorksheetGame : public GameWrapper {
public:
    using GameWrapper::GameWrapper;

    static std::vector<int> getCandidateLevelIDs() {
        return LevelData::defaultData().levelIDsFor(currentLanguageTag());
    }

    Ref<GameScene> createScene() const { return sceneFor(LevelData::defaultData().draw(LevelID)); }

private:
    template <class Problem>
    Ref<GameScene> sceneFor(DrawnSheet<Problem> drawn) const {
        return create<GameScene>(WorksheetPlay<Problem>{
            LevelID, drawn.id, std::move(drawn.worksheet), OnSuccess, OnFail});
    }
};
