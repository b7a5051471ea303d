// What the nodes of the day boards have in common.
#pragma once

#include <string>
#include <string_view>

inline std::string dayPicture(std::string_view name) {
    return "MainScene/DailyScene/" + std::string(name);
}

inline bool isSpecialCourseID(const std::string& levelID) {
    return levelID.ends_with("10");
}

// A scene from the game, for free choice.
inline std::string thumbnailOf(const std::string& gameName) {
    return "MainScene/FreeChoiceThumbnail/freechoice_game_" + gameName + ".png";
}
