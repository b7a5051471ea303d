#include "rig/Player.h"

namespace {

// Filled before main() and never changed, so it need not be a singleton.
std::map<std::string, Player::Description>& registry() {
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

std::map<std::string, std::vector<PlayableLevel>> playableLevels() {
    std::map<std::string, std::vector<PlayableLevel>> levels;
    for (const auto& [name, game] : GameCatalog::shared().entries()) {
        if (game.create) levels[name] = GameCatalog::shared().levelsOf(name);
    }
    for (const auto& [name, player] : Player::all()) {
        if (player.levels) levels[name] = player.levels();
    }
    return levels;
}
