#include "games/books/quiz/ProblemData.h"

#include <fmt/format.h>

#include "base/MavoUtil.h"
#include "base/Random.h"
#include "core/NativeAlert.h"
#include "toolkit/quiz/ChoiceJudge.h"
#include "toolkit/quiz/OrderBoard.h"

namespace ComprehensionTest {
namespace {

// Also what lets the shuffling end: a single pair has no order in which the partners stand apart.
constexpr std::size_t kLeastPairs = 2;
constexpr std::size_t kShortChoiceLines = 4;
constexpr std::size_t kShortTracingLines = 3;

// The ending may stand anywhere in the text. Answers and items to be ordered count as pictures by
// this test alone, while questions and matching columns also accept ".jpg".
bool namesPng(const std::string& text) {
    return MavoUtil::contains(text, ".png");
}

bool namesPicture(const std::string& text) {
    return namesPng(text) || MavoUtil::contains(text, ".jpg");
}

std::string matchingFault(const ComprehensionProblem& problem) {
    // Given a list in braces, `minmax` returns copies, so the names don't refer to sizes that are
    // gone.
    const auto [fewer, more] = std::minmax(
        {quiz::splitList(problem.line(1)).size(), quiz::splitList(problem.line(2)).size()});
    // Columns of 1 and 1 or of 0 and 3 are faults. Columns of 1 and 3 pass, because the parser
    // tells of unequal lengths in an alert.
    return fewer == 0 || more < kLeastPairs ? "a column needs at least two items" : "";
}

std::string choiceFault(const ComprehensionProblem& problem) {
    if (problem.lines.size() < kShortChoiceLines) return "a choice needs at least four lines";
    const auto data = MultipleChoices::ProblemData::parse(problem);
    // Missing answers aren't reported here, since the page shows its own alert for them. The judge
    // decides about the rest.
    return data.answers.empty() ? "" : quiz::ChoiceJudge(data.answers, data.correctAnswers).fault();
}

std::string reorderingFault(const ComprehensionProblem& problem) {
    if (problem.line(1).empty()) return "nothing to put in order";
    const auto data = Reordering::ProblemData::parse(problem);
    constexpr std::size_t kMost = quiz::OrderBoard::kMaxSentences;
    // The limit is for sentences; pictures may be more.
    const bool isTooLong = data.isTextType() && data.items.size() > kMost;
    return isTooLong ? fmt::format("more than {} sentences", kMost) : "";
}

}  // namespace

std::string faultOf(const ComprehensionProblem& problem) {
    using enum ComprehensionProblem::Kind;
    switch (problem.kind()) {
        case Matching:
            return matchingFault(problem);
        case FillTheBlanks:
            return FillTheBlanks::ProblemData::parse(problem).sentence.fault();
        case Reordering:
            return reorderingFault(problem);
        case MultipleChoices:
            return choiceFault(problem);
        case Tracing:
            return TracingProblem::parse(problem).Text.empty() ? "no word to trace" : "";
        case Unknown:
            return "there is no such kind of problem";  // its page would show nothing to solve
    }
    return {};
}

namespace FillTheBlanks {

ProblemData ProblemData::parse(const ComprehensionProblem& problem) {
    return {.imageFile = problem.line(1),
            .sentence = quiz::GapSentence::parse(problem.line(2), problem.line(3)),
            .soundFile = problem.line(4)};
}

}  // namespace FillTheBlanks

namespace Matching {
namespace {

ProblemData::Items itemsOf(const std::string& line) {
    ProblemData::Items items;
    // The number is given before any shuffling, so the first items of both lines get 1 and stay
    // partners wherever they end up.
    for (int id = 1; const std::string& text : quiz::splitList(line)) items.push_back({id++, text});
    return items;
}

ColumnType typeOf(const ProblemData::Items& items) {
    return !items.empty() && namesPicture(items[0].text) ? ColumnType::Image : ColumnType::Text;
}

}  // namespace

ProblemData ProblemData::parse(const ComprehensionProblem& problem) {
    Items left = itemsOf(problem.line(1));
    Items right = itemsOf(problem.line(2));
    // The types are settled while the items are in their written order. They go by the first item,
    // so in a mixed column a shuffle could change the answer.
    const ColumnType leftType = typeOf(left);
    const ColumnType rightType = typeOf(right);
    // Unequal columns are returned in their written order after the alert.
    if (left.size() != right.size()) {
        NativeAlert::show("Error in Comp Matching problem",
                          fmt::format("left/right does not match - {}!={} [{}] - [{}]", left.size(),
                                      right.size(), problem.line(1), problem.line(2)),
                          "OK");
    } else if (left.size() >= kLeastPairs) {
        // Both columns start as 1, 2, 3, so the first test fails and they are shuffled at least
        // once. Left 2, 1 against right 2, 1 is shuffled again, while 1, 2, 3 against 1, 3, 2 will
        // do, although its first row is a pair.
        while (!isWellShuffled(left, right)) {
            left = shuffled(left);
            right = shuffled(right);
        }
    }
    return {leftType, rightType, left, right};
}

bool ProblemData::isWellShuffled(const Items& left, const Items& right) {
    return !std::ranges::equal(left, right, {}, &Item::id, &Item::id);
}

}  // namespace Matching

namespace MultipleChoices {

ProblemData ProblemData::parse(const ComprehensionProblem& problem) {
    ProblemData data;
    std::size_t next = 1;
    const bool hasBoth = problem.lines.size() > kShortChoiceLines;
    const bool isPicture = namesPicture(problem.line(next));
    if (hasBoth || !isPicture) data.questionText = problem.line(next++);
    if (hasBoth || isPicture) data.questionImage = problem.line(next++);
    for (const std::string& answer : MavoUtil::splitCSV(problem.line(next++))) {
        // Trimmed after the line breaks are put in, so that none is left at either end.
        data.answers.push_back(MavoUtil::trim(quiz::lineWrappnig(answer)));
    }
    data.correctAnswers = quiz::splitList(problem.line(next));
    return data;
}

ItemType ProblemData::determineItemType() const {
    using enum ItemType;
    if (answers.empty()) return None;
    // With "cat.png" as the first answer and no question picture this is `TextAndImage`; the other
    // answers aren't looked at.
    if (namesPng(answers.front())) return questionImage.empty() ? TextAndImage : ImageAndImage;
    return questionImage.empty() ? TextAndText : ImageAndText;
}

}  // namespace MultipleChoices

namespace Reordering {

ProblemData ProblemData::parse(const ComprehensionProblem& problem) {
    return {quiz::splitList(problem.line(1))};
}

bool ProblemData::isTextType() const {
    // An empty list counts as text, which also keeps `front()` from being called on it.
    return items.empty() || !namesPng(items.front());
}

}  // namespace Reordering

TracingProblem TracingProblem::parse(const ComprehensionProblem& problem) {
    // The word and the picture change places with the form: up to three lines have the picture at
    // 1 and the word at 2, while more have a sound at 1, the picture at 2 and the word at 3.
    if (problem.lines.size() <= kShortTracingLines) {
        return {.Text = problem.line(2), .ImageFile = problem.line(1), .Type = Short};
    }
    return {.Text = problem.line(3),
            .ImageFile = problem.line(2),
            .Type = Full,
            .SoundFile = problem.line(1),
            .SuccessSoundFile = problem.line(4)};
}

}  // namespace ComprehensionTest
