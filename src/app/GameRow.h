// The ways to write a row of the table of games.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/GameCatalog.h"

using LevelNumbers = std::function<std::vector<int>()>;
using LevelTexts = std::function<std::vector<std::string>()>;
using CreatorByNumber = std::function<Ref<Scene>(int level)>;
using CreatorByText = std::function<Ref<Scene>(const std::string& levelID)>;

// The levels from 1 to `last`.
LevelNumbers upTo(int last);

// A game with numbered levels. Its scene is named "<name>Scene" unless `sceneName` is given.
GameEntry numbered(const std::string& name, CreatorByNumber create, LevelNumbers levels,
                   const std::string& sceneName = "");

// A game that is given the launcher's parameter and never its level.
GameEntry byParameter(const std::string& name, CreatorByText create, LevelTexts levels);

// A game of the registry of `VorvinGameInfo`: it is given its level as a text.
GameEntry registered(const std::string& name, CreatorByText create, LevelTexts levels);

// A game behind a wrapper with `setLevelID`, `createScene` and `getCandidateLevelIDs`.
template <class Wrapper>
GameEntry wrapped(const std::string& name) {
    const auto createScene = [](int level) {
        Wrapper game;
        game.setLevelID(level);
        return game.createScene();
    };
    return numbered(name, createScene, [] { return Wrapper().getCandidateLevelIDs(); });
}
