/*
 * Answers the scene's questions about columns, letters and words, keeping no state between calls.
 * When a problem is drawn, openCellsFor picks cells by level and keptWithin narrows them to the
 * window. While pieces move, coveredColumns tells which cells each one needs. After a drop,
 * readRow flattens a row to text and findWord maps a match back to columns of the note.
 * answerCentres then lays out the pieces of the solved word.
 */
#include "games/wordbuilding/wordnote/Rules.h"

#include <algorithm>
#include <functional>
#include <map>

#include "base/MavoUtil.h"

namespace WordNote {
namespace {

constexpr int kLastSmallGuideLevel = 3;
constexpr int kLastGuideLevel = 6;
constexpr int kWideGuideFirst = 1;
constexpr int kWideGuideLast = 14;

}  // namespace

bool OpenCells::contains(int column, int cellRow) const {
    if (column < first || column > last || cellRow < 0 || cellRow >= kRows) return false;
    return !guided || cellRow == row;
}

OpenCells keptWithin(OpenCells open, int first, int last) {
    open.first = std::max(open.first, first);
    open.last = std::min(open.last, last);
    return open;
}

// Levels 1 to 3 open as many cells as the word has characters: for three, `before` is (16 - 3) / 2
// - 1 = 5, so columns 6 to 8. Outside levels 1 to 6 the default leaves the whole note open.
OpenCells openCellsFor(int level, std::size_t wordLength) {
    if (level >= 1 && level <= kLastSmallGuideLevel) {
        const int length = int(wordLength);
        const int before = (kColumns - length) / 2 - 1;
        return {.guided = true, .first = before + 1, .last = before + length};
    }
    if (level >= 1 && level <= kLastGuideLevel) {
        return {.guided = true, .first = kWideGuideFirst, .last = kWideGuideLast};
    }
    return {};
}

std::vector<int> coveredColumns(std::size_t letters, int column) {
    const int count = int(letters);
    // Three letters on column 5 cover 4 to 6; four on the slot after 5 cover 4 to 7. centreColumn
    // is the inverse and must change with this.
    const int first = column - (count - 1) / 2;
    std::vector<int> columns;
    for (int i = 0; i < count; ++i) columns.push_back(first + i);
    return columns;
}

int centreColumn(std::size_t letters, int first) {
    return first + (int(letters) - 1) / 2;
}

RowText readRow(const std::array<std::string, kColumns>& letters) {
    RowText row;
    for (int column = 0; column < kColumns; ++column) {
        const std::string& letter = letters[column];
        const char character = letter.empty() ? ' ' : letter.front();
        // Only the first free cell of a gap is kept: free, free, c, a, t reads " cat" with columns
        // 0, 2, 3, 4.
        if (character == ' ' && !row.text.empty() && row.text.back() == ' ') continue;
        row.text += character;
        row.columns.push_back(column);
    }
    return row;
}

std::optional<std::pair<int, int>> findWord(const RowText& row, const std::string& word) {
    const auto found = word.empty() ? std::string::npos : row.text.find(word);
    if (found == std::string::npos) return std::nullopt;
    return std::pair(row.columns[found], row.columns[found + word.size() - 1]);
}

std::optional<std::vector<std::string>> spell(const std::string& word,
                                              const std::vector<std::string>& pieces, bool refill) {
    std::map<std::string, int> left;
    for (const std::string& piece : pieces) ++left[piece];
    std::string letters;
    for (const char letter : word) {
        if (letter != ' ') letters += letter;
    }
    // The blanks of the word only part it; its letters are spelled as one run of pieces, part by
    // part, so that no piece reaches across a blank.
    std::vector<bool> isPartEnd(letters.size() + 1, false);
    for (std::size_t i = 0, k = 0; i < word.size(); ++i) {
        if (word[i] == ' ') {
            isPartEnd[k] = true;
        } else {
            ++k;
        }
    }
    std::vector<std::string> used;
    const std::function<bool(std::size_t)> from = [&](std::size_t at) {
        if (at == letters.size()) return true;
        // Tries each distinct piece and takes it back when the rest cannot be spelled. For cat
        // from c, ca and t, c goes first, nothing then starts with a, so c is given back and ca, t
        // succeed.
        for (auto& [piece, count] : left) {
            if (count == 0 || letters.compare(at, piece.size(), piece) != 0) continue;
            bool crosses = false;
            for (std::size_t k = at + 1; k < at + piece.size(); ++k)
                crosses = crosses || isPartEnd[k];
            if (crosses) continue;
            if (!refill) --count;
            used.push_back(piece);
            if (from(at + piece.size())) return true;
            used.pop_back();
            if (!refill) ++count;
        }
        return false;
    };
    if (letters.empty() || !from(0)) return std::nullopt;
    return used;
}

bool fits(const std::string& word, const OpenCells& open) {
    return int(word.size()) <= open.last - open.first + 1;
}

std::vector<float> answerCentres(const std::string& word, const std::vector<std::string>& pieces) {
    std::vector<float> centres;
    std::size_t next = 0;  // the first letter of the word not yet covered
    for (const std::string& piece : pieces) {
        // Searching on from `next` passes over a blank: for "a cat" in pieces a and cat, the
        // centres are 0 and 3.
        std::size_t first = next;
        while (first < word.size() && word.compare(first, piece.size(), piece) != 0) ++first;
        if (first >= word.size()) first = next;
        centres.push_back(float(first) + float(piece.size() - 1) / 2);
        next = first + piece.size();
    }
    return centres;
}

}  // namespace WordNote
