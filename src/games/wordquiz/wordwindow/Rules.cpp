/*
 * Works out what the word window shows and where, without drawing anything or keeping state
 * between calls. The places agree through one middle: the ten slots run from x 470 to 2090, around
 * 1280, and rowShift, compareLinePlace and equationCardX centre on that same x. The two split
 * functions count ten to a row, as slotX does, so packs come out as whole rows.
 */
#include "games/wordquiz/wordwindow/Rules.h"

#include <algorithm>
#include <cmath>

#include "base/MavoUtil.h"

namespace zavedorovu::wordwindow {
namespace {

constexpr float kFirstSlotX = 470;
constexpr float kSlotPitch = 180;
constexpr int kRow = 10;
constexpr Vec2 kCardMiddle{183, 248};
constexpr float kCardStonePitch = 80;
constexpr float kLeftColumn = 143;
constexpr float kBoardMiddle = 1280;
constexpr float kCompareLineY = 1073;
constexpr float kEquationCardPitch = 350;

}  // namespace

void getRightFormulaTexts(const std::string& text,
                          std::vector<WordWindowRightFormulaText>& pieces) {
    const std::size_t open = text.find('<');
    if (open == std::string::npos) {
        pieces.push_back({.text = text});
        return;
    }
    if (open > 0) pieces.push_back({.text = text.substr(0, open)});
    const std::string rest = text.substr(open + 1);
    const std::size_t close = rest.find('>');
    // A "<" that is never closed highlights all the text after it, since substr takes the whole
    // rest when close is npos.
    pieces.push_back({.highlighted = true, .text = rest.substr(0, close)});
    if (close == std::string::npos) return;
    const std::string after = rest.substr(close + 1);
    if (!after.empty()) getRightFormulaTexts(after, pieces);
}

std::string questionLines(const std::string& text) {
    std::string joined;
    for (const std::string& line : MavoUtil::split(text, '@')) {
        if (line.empty()) continue;
        if (!joined.empty()) joined += '\n';
        joined += line;
    }
    return joined;
}

float questionSize(Size natural, float size, Size box, float least, float most) {
    if (natural.width <= 0 || natural.height <= 0) return size;
    const float fits = size * std::min(box.width / natural.width, box.height / natural.height);
    return std::clamp(fits, least, most);
}

Equation equationOf(const Problem& problem) {
    Equation e{.left = problem.equationLeft, .right = problem.equationRight};
    const std::string& op = problem.equationOperator;
    if (op == "+") e.result = e.left + e.right;
    if (op == "-") e.result = e.left - e.right;
    if (op == "*") e.result = e.left * e.right;
    if (op == "/") e.result = e.right == 0 ? 0 : e.left / e.right;
    e.sign = op == "*" ? "x" : op == "/" ? "÷" : op;
    const std::string& unknown = problem.equationUnknown;
    // The items stand as left, sign, right, "=", result, so B is item 2 and C item 4. For 3 + 4
    // with B unknown, the slot is 2 and the value 4.
    e.unknownSlot = unknown == "B" ? 2 : unknown == "C" ? 4 : 0;
    e.unknownValue = unknown == "A"   ? e.left
                     : unknown == "B" ? e.right
                     : unknown == "C" ? e.result
                                      : 0;
    return e;
}

float slotX(int slot) {
    return kFirstSlotX + kSlotPitch * float(slot % kRow);
}

float rowShift(const Problem& problem) {
    int count = 0;
    switch (problem.type()) {
        case WordWindowProblemType::Addition:
        case WordWindowProblemType::Inclusion:
            count = problem.getTotalObjectCount();
            break;
        case WordWindowProblemType::Subtraction:
            count = problem.objectCounts[0];
            break;
        case WordWindowProblemType::Comparison:
            count = std::max(problem.objectCounts[0], problem.objectCounts[1]);
            break;
        default:
            return 0;
    }
    // Five stones give 180 * 5 / 2 = 450, so slots at 470 to 1190 move to 920 to 1640, around
    // 1280. An empty row or a full one is not moved.
    return count > 0 && count < kRow ? kSlotPitch * float(kRow - count) / 2 : 0;
}

Vec2 compareLinePlace(const Problem& problem) {
    // The shift is taken off so that moving the whole hint right by rowShift brings the line back
    // to 1280: with rows of 5 and 3 it is put at 830, and 830 + 450 = 1280.
    return Vec2{kBoardMiddle, kCompareLineY} - Vec2{rowShift(problem), 0};
}

float equationCardX(int index) {
    return kBoardMiddle + kEquationCardPitch * float(index - 2);
}

float calculateStartPosY(const Problem& problem) {
    int count = 0;
    if (problem.type() == WordWindowProblemType::Addition) count = problem.getTotalObjectCount();
    if (problem.type() == WordWindowProblemType::Subtraction) count = problem.objectCounts[0];
    if (count <= 10) return 1070;
    if (count <= 20) return 1160;
    if (count <= 30) return 1250;
    return 1340;
}

Run splitAddition(int count, int filled) {
    // The outer remainder turns the 10 of a full row into 0. With 25 stones after 7, 3 fill the
    // row and the other 22 make 2 packs and 2 singles. With 12 after 5, only 7 would be left past
    // the row, so all 12 are singles.
    const int free = (kRow - filled % kRow) % kRow;
    if (count < kRow || count - free < kRow) return {.singles = count};
    return {.singles = free, .packs = (count - free) / kRow, .rest = (count - free) % kRow};
}

Run splitSubtraction(int count, int filled) {
    // Stones in a partly filled last row go first, one by one, so that the packs after them are
    // whole rows: 14 from 14 are 4 singles and 1 pack, and 15 from 20 are 1 pack and 5 singles.
    const int partial = filled % kRow;
    if (count < kRow || count - partial < kRow) return {.singles = count};
    return {
        .singles = partial, .packs = (count - partial) / kRow, .rest = (count - partial) % kRow};
}

Vec2 cardStonePlace(int index, int count) {
    if (count == 1) return kCardMiddle;
    // Stones lie in two columns, at 143 and 223, from the top down, an odd last one on the left.
    // With an even number of rows the middle falls between two of them, hence the half step: 4
    // stones lie at heights 288 and 208, and 5 at 328, 248 and 168.
    const int rows = (count + 1) / 2;
    float top = kCardMiddle.y + kCardStonePitch * float(rows / 2);
    if (rows % 2 == 0) top -= kCardStonePitch / 2;
    return {kLeftColumn + kCardStonePitch * float(index % 2),
            top - kCardStonePitch * float(index / 2)};
}

std::string stoneName(int stoneType) {
    return stoneType == 0   ? "wordwindow-stone-red.png"
           : stoneType == 2 ? "wordwindow-stone-blue.png"
                            : "wordwindow-stone-green.png";
}

}  // namespace zavedorovu::wordwindow
