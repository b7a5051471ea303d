/*
 * Walks a sentence once, byte by byte, and turns each blank position into a slot of its own and
 * the text between slots into plain runs. A line break also ends a run and sends what follows it
 * to the lower row.
 */
#include "games/sentences/sentencebridge/Pieces.h"

#include <algorithm>

namespace SentenceBridge {

// "ab cd" with a blank at 1 and the break at 2 gives "a" and slot "b" on the upper row, then " cd"
// on the lower: the break's own character opens the lower run.
std::vector<Piece> cutSentence(const std::string& text, const std::vector<int>& blankPositions,
                               int lineBreakPosition) {
    const bool hasBreak = lineBreakPosition >= 0;
    std::vector<Piece> pieces;
    int open = -1;  // where the plain piece that is being read began
    int row = kOnlyLine;
    const auto close = [&](int end, int pieceRow) {
        pieces.push_back({text.substr(open, end - open), -1, pieceRow});
        open = -1;
    };
    for (int p = 0; p < int(text.size()); ++p) {
        const auto blank = std::find(blankPositions.begin(), blankPositions.end(), p);
        if (blank == blankPositions.end()) {
            if (open < 0) open = p;
            if (p == lineBreakPosition) {
                if (open < p) {
                    close(p, kUpperLine);
                    open = p;
                }
                row = kLowerLine;
            }
            continue;
        }
        row = !hasBreak ? kOnlyLine : p < lineBreakPosition ? kUpperLine : kLowerLine;
        if (open >= 0 && open < p) {
            // At p equal to the break the run before the slot is still upper, though the slot
            // itself is lower.
            close(p, !hasBreak ? kOnlyLine : p <= lineBreakPosition ? kUpperLine : kLowerLine);
        }
        open = -1;
        pieces.push_back({text.substr(p, 1), int(blank - blankPositions.begin()), row});
    }
    if (open >= 0) close(int(text.size()), hasBreak ? kLowerLine : row);
    return pieces;
}

std::string shownText(const std::string& plain) {
    if (plain == " ") return "   ";
    if (plain.size() == 2 && plain[0] == ' ') return "  " + plain;
    if (plain.size() == 2 && plain[1] == ' ') return plain + "  ";
    return plain;
}

}  // namespace SentenceBridge
