// The problems of column arithmetic. Each level is a row of the game's table, which says where the
// two numbers and the answer lie, which operations come and whether the sums must regroup (carry or
// borrow). The bank draws the level's problems at random within those rules.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "toolkit/ProblemBank.h"

inline constexpr char kDoubleDigitTable[] = "DoubleDigit/DoubleDigit_Levels.tsv";

// The pad takes five digits and has no minus key.
inline constexpr int kLargestDoubleDigitAnswer = 99999;

struct DoubleDigitLevelStruct {
    int level = 0;
    std::string firstNumber;  // a number specification: "10-99", "10,20,30" or "12"
    bool isAdditionAllowed = false;
    bool isSubtractionAllowed = false;
    std::string secondNumber;
    std::string answer;      // an answer specification: "5,10", "0-99" or "7"
    std::string regrouping;  // "YES", "NO", or anything else for no rule
    int problemCount = 0;
};

struct DoubleDigitProblem {
    int lhs = 0;
    int rhs = 0;
    std::string op;  // "+" or "-"
    int answer = 0;
};

// Why a row cannot be played, or empty. It counts the distinct problems that the row admits.
std::string faultOf(const DoubleDigitLevelStruct& row);

class DoubleDigit_ProblemBank : public ProblemBank {
public:
    // The rows of that level that can be played, in file order. Rows that cannot are reported.
    std::vector<DoubleDigitLevelStruct> loadData(int level);
    // Problems of the level's first row, all different. No row leaves the set without problems.
    Json::Value generateParameters(int level) override;
    // 1 to the highest level of the table.
    std::vector<int> getCandidateLevelIDs();

    static int getNumber(const std::string& specification);
    static bool checkResultValid(const std::string& specification, int answer);
    // Whether a carry or a borrow happens, judged from the first number and the answer.
    static bool checkRegrouping(int lhs, char op, int answer);
    static DoubleDigitProblem getValidProblem(DoubleDigitLevelStruct& row);
    // Whether the row's rules hold for this problem.
    static bool isValid(const DoubleDigitLevelStruct& row, int lhs, char op, int answer);

private:
    int highestLevel_ = 0;
};
