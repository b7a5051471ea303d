// The card game's level table, with one row for each card. docs/formats/tracing.md describes it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/MavoUtil.h"

namespace zavedorovu::lettertracingcard {

using MavoUtil::itos;
using MavoUtil::stoi;

inline constexpr char kTablePath[] = "Games/LetterTracingCard/LetterTracingCard_Levels.tsv";

// The content of one card.
struct Problem {
    std::string traceText;
    std::string imageName;
    std::string speechText;
    std::string wordText;
    int line = 0;  // of the table, for reports

    // A text of one byte takes a small card, and a longer one a large card.
    bool needsLargeCard() const { return traceText.size() > 1; }
};

class LevelData {
public:
    // Reads the file anew.
    static LevelData defaultData();
    // Reading ends at the first row that is not whole.
    explicit LevelData(std::string_view text);

    // In the order of their first rows.
    std::vector<int> levelIDs() const;
    // In the order of the file. A card with nothing to trace could never be turned, and one of
    // another size than the first would lie over its neighbours, so those are reported and left
    // out.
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
