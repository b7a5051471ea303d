// The word window's rules, apart from its pictures: the pieces of the right formula, the items of
// an equation, where stones lie, and how a run of stones splits into single ones and packs of ten.
#pragma once

#include <string>
#include <vector>

#include "base/Geometry.h"
#include "games/wordquiz/wordwindow/LevelData.h"

namespace zavedorovu::wordwindow {

struct WordWindowRightFormulaText {
    bool highlighted = false;
    std::string text;
    bool operator==(const WordWindowRightFormulaText&) const = default;
};
// "3 + <4> = 7" is "3 + ", the highlighted "4" and " = 7".
void getRightFormulaTexts(const std::string& text, std::vector<WordWindowRightFormulaText>& pieces);

// The question split at runs of "@", without empty lines, joined by line feeds.
std::string questionLines(const std::string& text);
// The size at which a question that takes `natural` at `size`, each line unbroken, fills as much
// of `box` as it can, between `least` and `most`: each of its lines stays whole on a line of its
// own, unless that would set it below `least`.
float questionSize(Size natural, float size, Size box, float least, float most);

struct Equation {
    int left = 0, right = 0, result = 0;
    std::string sign;     // as shown: "x" for "*", "÷" for "/"
    int unknownSlot = 0;  // 0, 2 or 4 of the five items
    int unknownValue = 0;
};
Equation equationOf(const Problem& problem);

// The stones' slots: ten to a row, 180 apart from x 470.
float slotX(int slot);
// How far right a hint of sums lies so that a row shorter than ten stands in the board's middle:
// its slots are counted from the left, and five stones alone would hug the board's left side.
float rowShift(const Problem& problem);
// The line between a comparison's rows, in the board's middle whatever the rows' shift.
Vec2 compareLinePlace(const Problem& problem);

// The five cards of an equation's hint, in a row in the board's middle, clear of its frame.
inline constexpr float kEquationCardScale = 0.85f;
inline constexpr float kEquationCardY = 1070;
float equationCardX(int index);
// The first row of a full addition or subtraction, higher for more stones.
float calculateStartPosY(const Problem& problem);

// A run of stones as it is laid: `singles` to fill the current row, then `packs` of ten, then
// `rest` single ones. Without packs, all are singles.
struct Run {
    int singles = 0, packs = 0, rest = 0;
};
Run splitAddition(int count, int filled);
Run splitSubtraction(int count, int filled);

// Where stone `index` of `count` lies on an equation card of 366 x 496.
Vec2 cardStonePlace(int index, int count);

// The card picture of an equation's stones, by the colour drawn for the problem.
std::string stoneName(int stoneType);

}  // namespace zavedorovu::wordwindow
