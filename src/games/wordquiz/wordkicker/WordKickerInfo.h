// The entries by which the launcher knows the two kicker games: the word kicker, and its math mode
// under a name of its own.
#pragma once

#include "core/GameCatalog.h"
#include "games/wordquiz/wordkicker/LevelData.h"

class WordKickerInfo : public VorvinGameInfo {
public:
    explicit WordKickerInfo(WordKicker::GAMETYPE type = WordKicker::GAMETYPE_WORD) : type_(type) {}

    std::string getGameName() const override;
    std::string getSceneName() const override { return getGameName() + "Scene"; }
    Ref<Scene> createScene(const std::string& levelID) const override;
    // The level cells of the game's table, of every language, as they are written.
    std::vector<std::string> enumerateLevelIDs() const override;

private:
    WordKicker::GAMETYPE type_;
};

class VuzuZariraInfo : public WordKickerInfo {
public:
    VuzuZariraInfo() : WordKickerInfo(WordKicker::GAMETYPE_MATH) {}
};
