/*
 * Reads a quiz text as sets split by lines that start with a dash, and each set as blocks split by
 * blank lines. One table gives each known subgame its word, its kind and its least size, and both
 * the lookup of a problem's kind and the check for authors draw on it. The check takes a block's
 * lines with the subgame's word first, the form in which reading a set leaves them.
 */
#include "games/books/quiz/QuizFile.h"

#include <fmt/format.h>

#include "base/MavoUtil.h"
#include "core/NativeAlert.h"

namespace {

using Kind = ComprehensionProblem::Kind;

struct Subgame {
    std::string_view word;
    Kind kind;
    // Counts the subgame's own line too: a "matching" block needs its name and four more lines.
    std::size_t leastLines;
};

constexpr std::string_view kTracing = "tracing";
constexpr Subgame kSubgames[] = {
    {"matching", Kind::Matching, 5},
    {"fill the blanks", Kind::FillTheBlanks, 4},
    {"multiple choices", Kind::MultipleChoices, 4},
    {"reordering", Kind::Reordering, 2},
    {kTracing, Kind::Tracing, 2},
};

const Subgame* findSubgame(std::string_view word) {
    const auto found = std::ranges::find(kSubgames, word, &Subgame::word);
    return found == std::end(kSubgames) ? nullptr : found;
}

bool isSeparator(const std::string& line) {
    return line.starts_with('-');
}

}  // namespace

Kind ComprehensionProblem::kind() const {
    if (const Subgame* known = findSubgame(subgame)) return known->kind;
    // A name that merely contains the word counts as well: "letter tracing" is in no row of the
    // table, yet is Tracing.
    return MavoUtil::contains(subgame, kTracing) ? Kind::Tracing : Kind::Unknown;
}

namespace ComprehensionTest {

int countSets(const std::string& text) {
    std::vector<std::string> lines = MavoUtil::linesOf(text);
    // Blank lines go first, so that the line skipped below is the first with something in it.
    std::erase(lines, "");
    if (lines.empty()) return 0;
    return 1 + int(std::count_if(lines.begin() + 1, lines.end(), isSeparator));
}

std::vector<ComprehensionProblem> readSet(const std::string& text, int set) {
    std::vector<ComprehensionProblem> problems;
    int currentSet = 1;
    int lineNumber = 0;
    bool isBlockOpen = false;
    for (const std::string& rawLine : MavoUtil::linesOf(text)) {
        // Counts lines of every set, blank ones and separators included, so that a problem's
        // number is its place in the whole file.
        ++lineNumber;
        if (isSeparator(rawLine)) {
            ++currentSet;
        } else if (currentSet == set) {
            const std::string line = MavoUtil::trim(rawLine);
            if (!line.empty() && !isBlockOpen) problems.push_back({line, {}, lineNumber});
            isBlockOpen = !line.empty();
            if (isBlockOpen) problems.back().lines.push_back(line);
        }
    }
    return problems;
}

void checkData(const std::vector<std::string>& lines, int lineNumber) {
    const std::string title = fmt::format("Error in Comp Data (line {})", lineNumber);
    const Subgame* subgame = lines.empty() ? nullptr : findSubgame(lines.front());
    if (!subgame) {
        NativeAlert::show(title, "no subgame definition", "OK");
    } else if (lines.size() < subgame->leastLines) {
        NativeAlert::show(title,
                          fmt::format("{}needs {} columns, not {}", subgame->word,
                                      subgame->leastLines, lines.size()),
                          "OK");
    }
}

}  // namespace ComprehensionTest
