/*
 * Keeps the games in a map by name and adapts self-describing games to the same entry form as the
 * others. Registering wraps the info object in functions that the launcher and the level chooser
 * call later, so scenes and level lists are made only on demand.
 */
#include "core/GameCatalog.h"

#include "base/Singleton.h"

void VorvinGameInfo::registerGame(std::shared_ptr<const VorvinGameInfo> info) {
    GameCatalog::shared().add(GameEntry::describedBy(std::move(info)));
}

// The pointers are borrowed from the entries, and replacing an entry of the same name may end the
// object behind one.
std::vector<const VorvinGameInfo*> VorvinGameInfo::getRegisteredGames() {
    std::vector<const VorvinGameInfo*> infos;
    for (const auto& [name, entry] : GameCatalog::shared().entries()) {
        if (entry.info) infos.push_back(entry.info.get());
    }
    return infos;
}

GameEntry GameEntry::describedBy(std::shared_ptr<const VorvinGameInfo> info) {
    // Both functions hold their own share of the info, which therefore lives as long as any copy
    // of the entry.
    return {
        .name = info->getGameName(),
        .sceneName = info->getSceneName(),
        .create = [info](const GameLevel& level) { return info->createScene(level.levelID()); },
        .levels = [info] { return asGameLevels(info->enumerateLevelIDs()); },
        .info = info,
    };
}

std::vector<GameLevel> asGameLevels(const std::vector<int>& numbers) {
    std::vector<GameLevel> levels;
    for (const int number : numbers) levels.push_back({.level = number});
    return levels;
}

std::vector<GameLevel> asGameLevels(const std::vector<std::string>& levelIDs) {
    std::vector<GameLevel> levels;
    // Level stays 0, so levelID() hands the same text back to createScene.
    for (const std::string& levelID : levelIDs) levels.push_back({.parameter = levelID});
    return levels;
}

GameCatalog& GameCatalog::shared() {
    return singleton<GameCatalog>();
}

const GameEntry* GameCatalog::find(const std::string& name) const {
    const auto found = entriesByName.find(name);
    return found == entriesByName.end() ? nullptr : &found->second;
}

std::vector<GameLevel> GameCatalog::levelsOf(const std::string& name) const {
    const GameEntry* entry = find(name);
    // An entry may have no levels function, and calling an empty std::function would throw.
    return entry && entry->levels ? entry->levels() : std::vector<GameLevel>();
}
