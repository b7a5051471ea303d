// The digital quiz's constants: its folder in the pack, its font and colours, and the look of its
// answer buttons.
#pragma once

#include <string>

#include "base/Color.h"
#include "base/Palette.h"
#include "toolkit/Depot.h"
#include "toolkit/Fonts.h"

namespace zavedorovu::digitalquiz {

struct MainDepot : Depot {
    MainDepot() : Depot("DigitalQuiz") {}

    static std::string defaultFont() { return kSystemFont; }
    static constexpr float defaultFontSize() { return kSmallestTextSize; }
    // The school's ink, and a deep coral for the gaps to fill: both stand at 4.5:1 and more on
    // the quiz's cream buttons and papered wall.
    static constexpr Color defaultFontColor() { return palette::kInk; }
    static constexpr Color highlightFontColor() { return {168, 50, 42}; }
    // Not used by the quiz itself: the size of a card, should a stage ever show one.
    static constexpr Size cardSize() { return {218, 338}; }
    // A held answer button looks the same as a live one: only its response waits.
    static constexpr int opacityForDisabledButton() { return 255; }
    static constexpr Seconds fadeInDurationForQuizButton() { return 0.2f; }

    std::string soundPath(const std::string& name) const { return asset("/QuizSounds/" + name); }
    std::string imagePath(const std::string& name) const { return asset("/QuizImages/" + name); }
};

// The decimal text of a number, and the number of a decimal text; an empty text gives the
// smallest int.
std::string itos(int value);
int stoi(const std::string& text);

}  // namespace zavedorovu::digitalquiz
