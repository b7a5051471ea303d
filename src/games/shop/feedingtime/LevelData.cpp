/*
 * Turns the text of the level table into problems and says how their two sides compare. fromText
 * reads the rows, has each one checked by fault() and files it under its level, while columns the
 * header lacks are gathered for the caller to act on. During play, value() works out a side and
 * relationOf compares the two results.
 */
#include "games/shop/feedingtime/LevelData.h"

#include <fmt/format.h>

#include <algorithm>

#include "toolkit/HeadedTable.h"
#include "toolkit/Levels.h"

namespace zavedorovu::feedingtime {
namespace {

const std::vector<std::string> kColumns = {"level",          "problemCount",  "problem",
                                           "left1 count",    "left2 count",   "left property",
                                           "left operator",  "right1 count",  "right2 count",
                                           "right property", "right operator"};

std::string sideFault(const FeedingTimeCellData& side, std::string_view name) {
    if (side.count1 < 0 || side.count2 < 0)
        return fmt::format("a count on the {} is negative", name);
    if (!side.isFruit()) return {};
    // A heap draws count1 alone, while value() would reckon with both: 3 "+" 2 would show three
    // fruits and be worth 5.
    if (side.hasOperator()) {
        return fmt::format("the fruits on the {} would show only their first count", name);
    }
    if (side.count1 < 1 || side.count1 > kMostFruits) {
        return fmt::format("the {} has {} fruits, not 1 to {}", name, side.count1, kMostFruits);
    }
    return {};
}

}  // namespace

// Must name the same signs as value(). showNumbers asks here whether to draw the second number, so
// a sign known to one of them alone would make a side show something other than its worth.
bool FeedingTimeCellData::hasOperator() const {
    return operatorText == "+" || operatorText == "-" || operatorText == "*" || operatorText == "/";
}

// In wide numbers, since a table may hold anything.
int FeedingTimeCellData::value() const {
    const std::int64_t first = count1;
    const std::int64_t second = count2;
    if (operatorText == "+") return int(first + second);
    if (operatorText == "-") return int(first - second);
    if (operatorText == "*") return int(first * second);
    // 7 / 2 is worth 3, so it counts as equal to a plain 3 on the other side.
    if (operatorText == "/") return second == 0 ? 0 : int(first / second);
    return count1;
}

std::string FeedingTimeData::fault() const {
    // The right side is looked at only when the left one has no fault, so a row reports one fault
    // at a time.
    if (const std::string fault = sideFault(left, "left"); !fault.empty()) return fault;
    return sideFault(right, "right");
}

Relation relationOf(int leftValue, int rightValue) {
    if (rightValue < leftValue) return Relation::Larger;
    if (leftValue < rightValue) return Relation::Smaller;
    return Relation::Equal;
}

std::string answerText(Relation relation) {
    switch (relation) {
        case Relation::Larger:
            return ">";
        case Relation::Equal:
            return "==";
        case Relation::Smaller:
            return "<";
    }
    // Reached only by a value outside the three kinds.
    return {};
}

FeedingTimeTable FeedingTimeTable::fromText(std::string_view text, std::string_view file) {
    FeedingTimeTable table;
    const ColumnNames columns = forEachHeadedRow(file, text, kColumns, [&](const HeadedRow& row) {
        FeedingTimeData data{
            .level = row.number("level"),
            .problemCount = row.number("problemCount"),
            .problem = row.cell("problem"),
            .left = {row.cell("left property"), row.number("left1 count"),
                     row.number("left2 count"), row.cell("left operator")},
            .right = {row.cell("right property"), row.number("right1 count"),
                      row.number("right2 count"), row.cell("right operator")},
        };
        // Comes before the row is counted in maxLevel and stored.
        const std::string fault = data.fault();
        Row::require(fault.empty(), fault);
        table.maxLevel = std::max(table.maxLevel, data.level);
        // The level is read as the key before push_back moves the row away. The first row of a
        // level creates its list.
        table.levelTable[data.level].push_back(std::move(data));
    });
    for (const std::string& name : kColumns) {
        if (!columns.contains(name)) table.missingColumns.push_back(name);
    }
    return table;
}

FeedingTimeTable FeedingTimeTable::defaultData() {
    return fromText(readLevelFile(kTablePath));
}

std::vector<int> FeedingTimeTable::levels() const {
    std::vector<int> levels;
    // Rows for levels 1, 2 and 5 give 1 to 5, and an empty table gives no levels.
    for (int level = 1; level <= maxLevel; ++level) levels.push_back(level);
    return levels;
}

}  // namespace zavedorovu::feedingtime
