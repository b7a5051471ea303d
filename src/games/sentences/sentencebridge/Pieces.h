// How a bridge's sentence is cut into runs of plain text and single slots, line by line.
#pragma once

#include <string>
#include <vector>

namespace SentenceBridge {

enum Line { kUpperLine = -1, kOnlyLine = 0, kLowerLine = 1 };

struct Piece {
    std::string text;
    int blankIndex = -1;  // into the blanks left; -1 for plain text
    int row = kOnlyLine;

    bool operator==(const Piece&) const = default;
};

std::vector<Piece> cutSentence(const std::string& text, const std::vector<int>& blankPositions,
                               int lineBreakPosition);

// A lone space is shown three wide, and a space at either end of two characters is widened too.
std::string shownText(const std::string& plain);

}  // namespace SentenceBridge
