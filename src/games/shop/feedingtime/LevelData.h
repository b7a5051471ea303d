// Feeding time's problems: two quantities, each a heap of fruit, a number or a small sum, and the
// table of levels that holds them. The child says how the left one compares with the right one.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zavedorovu::feedingtime {

inline constexpr char kTablePath[] = "FeedingTime/FeedingTime.tsv";
inline constexpr int kMostFruits = 10;  // the layouts hold no more

// One side of a problem.
struct FeedingTimeCellData {
    bool isFruit() const { return property == "image"; }
    bool hasOperator() const;
    // "/" truncates, and gives 0 for a division by 0.
    int value() const;

    std::string property;  // "image" for fruits; anything else for numbers
    int count1 = 0;
    int count2 = 0;
    std::string operatorText;  // "+", "-", "*" or "/"; anything else for a single number
};

struct FeedingTimeData {
    // Why the row cannot be played; empty when it can.
    std::string fault() const;

    int level = 0;
    int problemCount = 0;
    std::string problem;
    FeedingTimeCellData left;
    FeedingTimeCellData right;
};

// The codes of the answers, which are also the kinds of the three signs.
enum class Relation { Larger = 0, Equal = 1, Smaller = 2 };

Relation relationOf(int leftValue, int rightValue);
// As the answer records write it: ">", "==" or "<".
std::string answerText(Relation relation);

struct FeedingTimeTable {
    // Reads the text of a table; rows that cannot be played are reported under `file`.
    static FeedingTimeTable fromText(std::string_view text, std::string_view file = kTablePath);
    static FeedingTimeTable defaultData();

    // 1 up to the highest level, gaps included.
    std::vector<int> levels() const;

    std::map<int, std::vector<FeedingTimeData>> levelTable;  // in the order of the file
    int maxLevel = 0;
    std::vector<std::string> missingColumns;  // which the header lacks
};

}  // namespace zavedorovu::feedingtime
