// What the nodes of the day boards have in common.
#pragma once

#include <string>
#include <string_view>

#include "engine/Actions.h"

inline std::string dayPicture(std::string_view name) {
    return "MainScene/DailyScene/" + std::string(name);
}

inline bool isSpecialCourseID(const std::string& levelID) {
    return levelID.ends_with("10");
}

// Swells and shrinks for ever, as a glow does.
inline Action pulsing(float largest = 1.2f, float smallest = 0.7f) {
    constexpr Seconds kHalfBeat = 0.8f;
    return forever(
        sequence(easeOut(scaleTo(kHalfBeat, largest), 2), easeIn(scaleTo(kHalfBeat, smallest), 2)));
}

// A scene from the game, for free choice.
inline std::string thumbnailOf(const std::string& gameName) {
    return "MainScene/FreeChoiceThumbnail/freechoice_game_" + gameName + ".png";
}
