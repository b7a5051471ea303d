// The mango shop's problems: sums and differences of mangoes, a row each.
//
//     en-US  5  1  1  SUB  15-7  -  -
//
// The type "SUB" is a difference of two numbers; any other type is a sum of two or three.
#pragma once

#include <string>
#include <vector>

namespace RovurAver {

inline constexpr char kDataFile[] = "RovurAver/Rovuraver_Level.tsv";
inline constexpr int kProblemsOfOneSheet = 5;  // played from a level of a single worksheet
inline constexpr int kLevelCount = 11;         // what the level chooser offers

struct Problem {
    // Why the problem cannot be shown or solved; empty when it can.
    std::string fault() const;

    bool isSubtraction() const { return type == "SUB"; }
    std::vector<int> operands() const;
    int answer() const;

    int level = 0;
    int worksheet = 0;
    std::string problem;
    std::string type;
    std::string expression;
    std::string extra1;
    std::string extra2;
};

// The rows of the table that can be played, in file order; the others are reported.
std::vector<Problem> readProblems(std::string_view text);

struct ChosenProblems {
    int worksheet = 1;
    std::vector<Problem> problems;
};

// One worksheet of the level in file order, or, when the level has only one, five of its rows at
// random. Throws `ContentError` when the level has no rows.
ChosenProblems chooseProblems(const std::vector<Problem>& all, int level);

}  // namespace RovurAver
