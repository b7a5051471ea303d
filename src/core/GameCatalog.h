// The games that the launcher can start, by name. The app fills it at start-up; the launcher, the
// menus and the tests know games only through it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Scene.h"

// Builds a new scene at each call.
using SceneCreator = std::function<Ref<Scene>()>;

// What a game is started with. With level 0 the parameter names the level.
struct GameLevel {
    int level = 0;
    std::string parameter;

    // The level as one text.
    std::string levelID() const { return level == 0 ? parameter : std::to_string(level); }
    bool operator==(const GameLevel&) const = default;
};

// A game that describes itself and takes its levels as texts.
class VorvinGameInfo {
public:
    virtual ~VorvinGameInfo() = default;

    virtual std::string getGameName() const = 0;
    virtual std::string getSceneName() const = 0;
    virtual Ref<Scene> createScene(const std::string& levelID) const = 0;
    virtual std::vector<std::string> enumerateLevelIDs() const = 0;

    // Adds the game to the catalogue.
    static void registerGame(std::shared_ptr<const VorvinGameInfo> info);
    // In the order of their names.
    static std::vector<const VorvinGameInfo*> getRegisteredGames();
};

struct GameEntry {
    std::string name;
    // Empty leaves the scene the name that it was built with.
    std::string sceneName;
    // Empty for a name that only the level chooser knows.
    std::function<Ref<Scene>(const GameLevel&)> create;
    // What the level chooser offers. It may read the game's table, and throw as that does.
    std::function<std::vector<GameLevel>()> levels;
    // Set for a game that describes itself.
    std::shared_ptr<const VorvinGameInfo> info;

    static GameEntry describedBy(std::shared_ptr<const VorvinGameInfo> info);
};

std::vector<GameLevel> asGameLevels(const std::vector<int>& numbers);
std::vector<GameLevel> asGameLevels(const std::vector<std::string>& levelIDs);

class GameCatalog {
public:
    using Entries = std::map<std::string, GameEntry>;

    static GameCatalog& shared();

    // Replaces an entry of the same name.
    void add(const GameEntry& entry) { entriesByName[entry.name] = entry; }

    const Entries& entries() const { return entriesByName; }
    // Null for an unknown name.
    const GameEntry* find(const std::string& name) const;
    // None for an unknown name.
    std::vector<GameLevel> levelsOf(const std::string& name) const;

private:
    Entries entriesByName;
};
