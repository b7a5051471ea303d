/*
 * Reads the default table anew on each call, either to list the level IDs or to build a scene with
 * a random sheet of the chosen level.
 */
#include "games/counting/movinginsects/MovingInsects.h"

#include <numeric>

#include "games/counting/movinginsects/MovingInsectsScene.h"

using zavedorovu::movinginsects::LevelData;
using zavedorovu::movinginsects::MovingInsectsScene;

std::vector<int> MovingInsects::getCandidateLevelIDs() {
    const LevelData data = LevelData::defaultData();
    std::vector<int> levels(data.size());
    std::iota(levels.begin(), levels.end(), data.beginLevelID());
    return levels;
}

Ref<Scene> MovingInsects::createScene() const {
    const LevelData data = LevelData::defaultData();
    const auto scene = MovingInsectsScene::createScene(LevelID);
    // Fills in the sheet and its ID together, so that logged answers name the sheet being played.
    scene->TheSheet.update(data.randomSheetFor(LevelID, &scene->SheetID));
    scene->OnSuccess = OnSuccess;
    scene->OnFail = OnFail;
    return scene;
}
