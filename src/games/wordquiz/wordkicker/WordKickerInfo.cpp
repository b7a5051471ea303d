/*
 * Answers the launcher from one stored game type, which picks the game's name, the scene that is
 * created and the table whose level cells are listed.
 */
#include "games/wordquiz/wordkicker/WordKickerInfo.h"

#include "engine/Files.h"
#include "games/wordquiz/wordkicker/WordKickerScene.h"

std::string WordKickerInfo::getGameName() const {
    return type_ == WordKicker::GAMETYPE_MATH ? "VuzuZarira" : "WordKicker";
}

Ref<Scene> WordKickerInfo::createScene(const std::string& levelID) const {
    return WordKicker::WordKickerScene::createScene(levelID, type_);
}

std::vector<std::string> WordKickerInfo::enumerateLevelIDs() const {
    return WordKicker::levelIDsOf(files::read(WordKicker::registryTableOf(type_)));
}
