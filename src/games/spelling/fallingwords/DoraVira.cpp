/*
 * Lists level numbers for the launcher and builds the scene of the chosen one, handing on both
 * callbacks.
 */
#include "games/spelling/fallingwords/DoraVira.h"

#include <numeric>

#include "games/spelling/fallingwords/DoraViraScene.h"

using zavedorovu::doravira::DoraViraScene;
using zavedorovu::doravira::Worksheet;

std::vector<int> DoraVira::getCandidateLevelIDs() {
    std::vector<int> levels(Worksheet::size());
    // Three worksheets give 1, 2, 3; none gives an empty list.
    std::iota(levels.begin(), levels.end(), 1);
    return levels;
}

Ref<Scene> DoraVira::createScene() const {
    const auto scene = create<DoraViraScene>(LevelID, Worksheet::forLevelID(LevelID));
    scene->OnSuccess = OnSuccess;
    scene->OnFail = OnFail;
    return scene;
}
