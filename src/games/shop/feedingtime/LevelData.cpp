#include "games/shop/feedingtime/LevelData.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "base/ContentError.h"
#include "base/MMUtil.h"
#include "toolkit/Levels.h"

namespace zavedorovu::feedingtime {
namespace {

const std::vector<std::string> kColumns = {"level",          "problemCount",  "problem",
                                           "left1 count",    "left2 count",   "left property",
                                           "left operator",  "right1 count",  "right2 count",
                                           "right property", "right operator"};

bool isComment(const TableRow& row) {
    return !row.empty() && row.front().starts_with("#");
}

std::string sideFault(const FeedingTimeCellData& side, std::string_view name) {
    if (side.count1 < 0 || side.count2 < 0)
        return fmt::format("a count on the {} is negative", name);
    if (!side.isFruit()) return {};
    if (side.hasOperator()) {
        return fmt::format("the fruits on the {} would show only their first count", name);
    }
    if (side.count1 < 1 || side.count1 > kMostFruits) {
        return fmt::format("the {} has {} fruits, not 1 to {}", name, side.count1, kMostFruits);
    }
    return {};
}

}  // namespace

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
    if (operatorText == "/") return second == 0 ? 0 : int(first / second);
    return count1;
}

std::string FeedingTimeData::fault() const {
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
    return {};
}

// The header is the first row that is not a comment, or a comment right before one.
FeedingTimeTable FeedingTimeTable::fromText(std::string_view text, std::string_view file) {
    const Table rows = MMUtil::ParseTSV(text);
    FeedingTimeTable table;
    std::map<std::string, std::size_t> columns;
    std::size_t names = 0;
    bool hasHeader = false;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        TableRow row = rows[index];
        if (row.empty()) continue;
        if (!hasHeader) {
            const bool beforeData =
                index + 1 < rows.size() && !rows[index + 1].empty() && !isComment(rows[index + 1]);
            if (isComment(row) && !beforeData) continue;
            if (isComment(row)) row.front().erase(0, 1);
            for (std::size_t column = 0; column < row.size(); ++column) {
                columns.try_emplace(row[column], column);
            }
            names = columns.size();
            hasHeader = true;
            for (const std::string& name : kColumns) {
                if (!columns.contains(name)) table.missingColumns.push_back(name);
            }
            continue;
        }
        if (isComment(row) || row.size() < names || !table.missingColumns.empty()) continue;
        const auto cell = [&](const char* name) { return row[columns.at(name)]; };
        const auto number = [&](const char* name) { return std::atoi(cell(name).c_str()); };
        FeedingTimeData data{
            .level = number("level"),
            .problemCount = number("problemCount"),
            .problem = cell("problem"),
            .left = {cell("left property"), number("left1 count"), number("left2 count"),
                     cell("left operator")},
            .right = {cell("right property"), number("right1 count"), number("right2 count"),
                      cell("right operator")},
        };
        if (const std::string fault = data.fault(); !fault.empty()) {
            reportSkippedRow(file, int(index) + 1, fault);
            continue;
        }
        table.maxLevel = std::max(table.maxLevel, data.level);
        table.levelTable[data.level].push_back(std::move(data));
    }
    return table;
}

FeedingTimeTable FeedingTimeTable::defaultData() {
    return fromText(readLevelFile(kTablePath));
}

std::vector<int> FeedingTimeTable::levels() const {
    std::vector<int> levels;
    for (int level = 1; level <= maxLevel; ++level) levels.push_back(level);
    return levels;
}

}  // namespace zavedorovu::feedingtime
