// The small value through which the launcher starts a game and lists its levels.
//
//     using Spelling = WorksheetGame<SpellingScene, LevelData>;
//     void SpellingScene::init(WorksheetPlay<Problem> play);
#pragma once

#include <functional>
#include <vector>

#include "engine/Scene.h"
#include "toolkit/Levels.h"

/// A level and two callbacks. A game without worksheets derives from it and adds `createScene`.
class GameWrapper {
public:
    using Callback = std::function<void()>;

    GameWrapper() = default;
    GameWrapper(int levelID, Callback onSuccess, Callback onFail)
        : levelID(levelID), onSuccess(std::move(onSuccess)), onFail(std::move(onFail)) {}

    void setLevelID(int level) { levelID = level; }
    void setOnSuccess(Callback callback) { onSuccess = std::move(callback); }
    void setOnFail(Callback callback) { onFail = std::move(callback); }

protected:
    int levelID = 0;
    Callback onSuccess;
    Callback onFail;
};

/// All that a scene is told about its play. Either callback may be empty.
template <class Problem>
struct WorksheetPlay {
    int levelID = 0;
    int sheetID = 0;
    BasicWorksheet<Problem> worksheet;
    GameWrapper::Callback onSuccess;
    GameWrapper::Callback onFail;
};

/// Draws a worksheet from `LevelData::defaultData()` and gives it to the `init` of `GameScene`,
/// which is a `Scene`.
template <class GameScene, class LevelData>
class WorksheetGame : public GameWrapper {
public:
    using GameWrapper::GameWrapper;

    static std::vector<int> getCandidateLevelIDs() {
        return LevelData::defaultData().levelIDsFor(currentLanguageTag());
    }

    Ref<GameScene> createScene() const { return sceneFor(LevelData::defaultData().draw(levelID)); }

private:
    template <class Problem>
    Ref<GameScene> sceneFor(DrawnSheet<Problem> drawn) const {
        return create<GameScene>(WorksheetPlay<Problem>{
            levelID, drawn.id, std::move(drawn.worksheet), onSuccess, onFail});
    }
};
