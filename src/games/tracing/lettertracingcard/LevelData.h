// The card game's level table, with one row for each card. docs/formats/tracing.md describes it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/MavoUtil.h"

namespace zavedorovu::lettertracingcard {

using MavoUtil::itos;
using MavoUtil::stoi;

// The content of one card.
struct Problem {
    std::string traceText;
    std::string imageName;
    std::string speechText;
    std::string wordText;
};

class LevelData {
public:
    // Reads the file anew.
    static LevelData defaultData();
    // Reading ends at the first row that is not whole.
    explicit LevelData(std::string_view text);

    // In the order of their first rows.
    std::vector<int> levelIDs() const;
    // In the order of the file. A card with nothing to trace could never be turned, so it is
    // reported and left out.
    std::vector<Problem> problemsFor(int level) const;

private:
    struct Record {
        int line = 0;
        int level = 0;
        Problem problem;
    };

    std::vector<Record> records_;
};

}  // namespace zavedorovu::lettertracingcard

struct LetterTracingCardUtility {
    // The place, from 1, of a letter in the English or the Swahili alphabet; -1 when it has none.
    static int getLevelByLetter(std::string_view letter, bool english);
};
