/*
 * Builds catalogue rows from a name, a creator and a function that lists levels. Two of the
 * builders wrap the creator in a lambda that passes on one field of the chosen GameLevel, its
 * number or its parameter; the third puts everything behind a VorvinGameInfo and has
 * GameEntry::describedBy make the row.
 */
#include "app/GameRow.h"

#include <numeric>

namespace {

std::string sceneNameOf(const std::string& gameName) {
    return gameName + "Scene";
}

class RowInfo final : public VorvinGameInfo {
public:
    RowInfo(std::string name, CreatorByText create, LevelTexts levels)
        : name(std::move(name)), create(std::move(create)), levels(std::move(levels)) {}

    std::string getGameName() const override { return name; }
    std::string getSceneName() const override { return sceneNameOf(name); }
    Ref<Scene> createScene(const std::string& levelID) const override { return create(levelID); }
    std::vector<std::string> enumerateLevelIDs() const override { return levels(); }

private:
    std::string name;
    CreatorByText create;
    LevelTexts levels;
};

}  // namespace

LevelNumbers upTo(int last) {
    // The list is made anew at each call of the returned function, not here: upTo(3) yields 1, 2,
    // 3 and upTo(0) an empty list. A negative `last` would make the vector's constructor throw.
    return [last] {
        std::vector<int> levels(last);
        std::iota(levels.begin(), levels.end(), 1);
        return levels;
    };
}

GameEntry numbered(const std::string& name, CreatorByNumber create, LevelNumbers levels,
                   const std::string& sceneName) {
    return {
        .name = name,
        .sceneName = sceneName.empty() ? sceneNameOf(name) : sceneName,
        .create = [create](const GameLevel& chosen) { return create(chosen.level); },
        .levels = [levels] { return asGameLevels(levels()); },
    };
}

GameEntry byParameter(const std::string& name, CreatorByText create, LevelTexts levels) {
    return {
        .name = name,
        .sceneName = sceneNameOf(name),
        .create = [create](const GameLevel& chosen) { return create(chosen.parameter); },
        .levels = [levels] { return asGameLevels(levels()); },
    };
}

GameEntry registered(const std::string& name, CreatorByText create, LevelTexts levels) {
    return GameEntry::describedBy(
        std::make_shared<RowInfo>(name, std::move(create), std::move(levels)));
}
