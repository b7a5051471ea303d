// The levels of a game of the registry, which lists them as texts while the curriculum names them
// by their numbers, as the players are to start them.
#pragma once

#include <algorithm>

#include "base/MavoUtil.h"
#include "rig/Rig.h"

inline std::function<std::vector<PlayableLevel>()> numberedLevels(const std::string& name) {
    return [name] {
        std::vector<PlayableLevel> levels;
        for (const GameLevel& level : GameCatalog::shared().levelsOf(name)) {
            const int number = MavoUtil::stoi(level.levelID());
            if (number > 0 && std::ranges::find(levels, GameLevel{number}) == levels.end()) {
                levels.push_back({.level = number});
            }
        }
        return levels;
    };
}
