// The grammar of a book's "compquiz.txt": sets of problems, each problem a block of lines. See
// docs/formats/quiz.md.
#pragma once

#include <string>
#include <vector>

struct ComprehensionProblem {
    enum class Kind { Unknown, Matching, FillTheBlanks, Reordering, MultipleChoices, Tracing };

    Kind kind() const;
    // Empty beyond the last.
    std::string line(std::size_t index) const { return index < lines.size() ? lines[index] : ""; }

    std::string subgame;
    std::vector<std::string> lines;  // trimmed; the first is the subgame
    int lineNumber = 0;              // of the first in the file, from 1
};

namespace ComprehensionTest {

inline constexpr char kQuizFile[] = "compquiz.txt";

// A separator before the first problem is not counted, although it ends set 1.
int countSets(const std::string& text);
// Sets count from 1.
std::vector<ComprehensionProblem> readSet(const std::string& text, int set);

// For authors: an alert when a block is of no known kind, or has fewer lines than it should.
void checkData(const std::vector<std::string>& lines, int lineNumber);

}  // namespace ComprehensionTest
