/*
 * Keeps the players by name and works out which games and levels they can play. Player objects add
 * themselves on construction, and the functions below join that registry with the table of games
 * and the catalogue.
 */
#include "rig/Player.h"

#include <algorithm>

#include "app/GameTable.h"
#include "base/MavoUtil.h"

namespace {

// Filled before main() and never changed, so it need not be a singleton.
std::map<std::string, Player::Description>& registry() {
    // Created at the first call, so a Player built during static initialisation finds it ready,
    // whatever the order of the source files.
    static std::map<std::string, Player::Description> players;
    return players;
}

}  // namespace

Player::Player(Description description) {
    registry()[description.name] = description;
}

const std::map<std::string, Player::Description>& Player::all() {
    return registry();
}

std::vector<std::string> playerNames() {
    std::vector<std::string> names;
    for (const auto& [name, player] : Player::all()) names.push_back(name);
    return names;
}

std::function<std::vector<PlayableLevel>()> numberedLevels(const std::string& name) {
    // Captures the name by value and reads the catalogue only when called, so a player can be
    // registered before the app runs.
    return [name] {
        std::vector<PlayableLevel> levels;
        for (const GameLevel& level : GameCatalog::shared().levelsOf(name)) {
            const int number = MavoUtil::stoi(level.levelID());
            // Levels 1, 2, 2, 3 give 1, 2, 3.
            if (number > 0 && std::ranges::find(levels, GameLevel{number}) == levels.end()) {
                levels.push_back({.level = number});
            }
        }
        return levels;
    };
}

std::vector<std::string> gamesWithPlayers() {
    std::vector<std::string> names;
    for (const GameEntry& game : gameTable()) {
        if (game.create && registry().contains(game.name)) names.push_back(game.name);
    }
    std::ranges::sort(names);
    return names;
}

std::map<std::string, std::vector<PlayableLevel>> playableLevels() {
    std::map<std::string, std::vector<PlayableLevel>> levels;
    for (const auto& [name, game] : GameCatalog::shared().entries()) {
        if (game.create) levels[name] = GameCatalog::shared().levelsOf(name);
    }
    // Runs second, so a player's own list replaces the catalogue's and may add names the loop
    // above left out.
    for (const auto& [name, player] : Player::all()) {
        if (player.levels) levels[name] = player.levels();
    }
    return levels;
}
