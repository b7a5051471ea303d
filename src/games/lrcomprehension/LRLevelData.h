// The levelled comprehension table: worksheets of title pages, stories and questions, one row a
// page or part of a page, in the order in which they are shown. Only the rows of the current
// language are kept, and only those that a child can get past.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct LRProblem {
    std::string languageTag;
    int level = 0;
    int worksheet = 0;
    int problemNumber = 0;  // kept, but the rows' order is the file's
    int type = 0;
    std::string passage;
    std::string question;
    std::string questionSound;
    std::string spare;
    std::string item1;
    std::string item2;
    std::string item3;
    std::string item4;
    std::string answer;
};

// The kinds of row, by the codes of the type names.
namespace lrtype {
inline constexpr int kNone = 0;
inline constexpr int kTitle = 1;
inline constexpr int kListeningAllInOne = 2;
inline constexpr int kReadingAllInOne = 3;
inline constexpr int kListeningOnly = 4;  // a story to hear, over the question of the next row
inline constexpr int kReadingOnly = 5;    // a story to read, over the question of the next row
inline constexpr int kMultipleChoices = 6;
inline constexpr int kFillInTheBlank = 7;
inline constexpr int kOrdering = 8;

constexpr bool isStoryGuide(int type) {
    return type == kListeningOnly || type == kReadingOnly;
}
constexpr bool isQuestion(int type) {
    return type == kListeningAllInOne || type == kReadingAllInOne || type >= kMultipleChoices;
}
}  // namespace lrtype

class LRLevelData {
public:
    static constexpr char kPath[] = "lrcomprehension/lrcomprehension_levels.tsv";
    static constexpr int kCellCount = 14;

    // Reads the table anew; a missing file gives an empty table.
    static std::shared_ptr<LRLevelData> parse();
    // From a text in the table's format, for the language given.
    static std::shared_ptr<LRLevelData> parseText(std::string_view text,
                                                  const std::string& languageTag);
    // 0 for a name outside the vocabulary, which compares exactly.
    static int getProblemType(const std::string& name);

    // The rows of one worksheet of the level, drawn at random among 1 to the number of its
    // worksheets, in file order; empty when the level has none.
    std::vector<LRProblem*> getRandomProblemsByLevel(int level) const;
    // In ascending order.
    std::vector<int> levels() const;
    const std::vector<std::shared_ptr<LRProblem>>& problems() const { return problems_; }

private:
    // A story guide stands on the page of the question after it, so it goes with its question.
    void dropGuidesWithoutQuestion(std::vector<int>& lines);

    std::vector<std::shared_ptr<LRProblem>> problems_;
};

// Why a row could never be solved, or an empty text.
std::string faultOf(const LRProblem& problem);

// The answers of a choice row as its buttons show them, and the right one.
std::vector<std::string> choicesOf(const LRProblem& problem);
// The comma-separated extra words of a fill-the-blank row, from its non-blank item cells.
std::string extraWordsOf(const LRProblem& problem);
// The non-blank items of an ordering row, in their order.
std::vector<std::string> orderingItemsOf(const LRProblem& problem);
