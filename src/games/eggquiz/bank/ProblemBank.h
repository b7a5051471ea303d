// Gives the egg quiz the problems of one run from a course's table, and the lengths of what its
// speakers say. A course is "Math" or "Literacy".
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/Geometry.h"
#include "games/eggquiz/bank/Problem.h"
#include "toolkit/DurationSheet.h"

namespace EggQuiz {

class ProblemBank {
public:
    static ProblemBank& getInstance();

    // The problems of one of the level's sets, whose number goes to `setNumber`; with the
    // developer's all-worksheets switch, of all sets. None when there is no such level.
    std::vector<Problem> loadProblemData(const std::string& course, const std::string& level,
                                         int* setNumber = nullptr) const;
    // In lower case and in file order.
    Texts getLevels(const std::string& course) const;

    // Reads the sheet unless that has been done.
    const std::map<std::string, Seconds>& loadDurationsheet();
    // One second for a name that the sheet lacks, and for all until it is loaded.
    Seconds getDuration(const std::string& fileName) const;

private:
    // Its lengths are the seconds alone, with their hundredths: 2.35, once 2.35:00.
    DurationSheet durations_{"eggquiz/sounds/durations.tsv", {.fallback = 1, .secondsPart = 0}};
};

}  // namespace EggQuiz
