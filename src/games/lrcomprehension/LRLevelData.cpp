/*
 * Turns the tab-separated table into rows for the scene and draws a worksheet from them. parseText
 * filters by language, converts the cells and keeps a row only if faultOf finds nothing against
 * it; a second pass then drops stories that have lost their question, which can be judged only
 * once all rows are in. The data object owns the rows, and getRandomProblemsByLevel lends out bare
 * pointers to them. choicesOf, extraWordsOf and orderingItemsOf prepare the item cells, and
 * faultOf checks a row through these same helpers.
 */
#include "games/lrcomprehension/LRLevelData.h"

#include <fmt/format.h>

#include <map>
#include <set>

#include "base/ContentError.h"
#include "base/MavoUtil.h"
#include "base/Random.h"
#include "locale/LanguageManager.h"
#include "toolkit/Levels.h"
#include "toolkit/Row.h"
#include "toolkit/quiz/ChoiceJudge.h"
#include "toolkit/quiz/GapSentence.h"

namespace {

// Far more than a sitting holds: a larger number is a slip.
constexpr int kMostNumber = 1000;
constexpr std::size_t kTypeCell = 4;  // a row without one is cut short, and said to be

// The table's spelling must match exactly, lower case included. A new type needs an entry here, a
// case in faultOf if it can be unsolvable, and a layer in the scene.
const std::vector<std::pair<std::string_view, int>> kTypeNames{
    {"lcallinone", lrtype::kListeningAllInOne},
    {"rcallinone", lrtype::kReadingAllInOne},
    {"title", lrtype::kTitle},
    {"listeningonly", lrtype::kListeningOnly},
    {"readingonly", lrtype::kReadingOnly},
    {"multiplechoices", lrtype::kMultipleChoices},
    {"fillintheblank", lrtype::kFillInTheBlank},
    {"ordering", lrtype::kOrdering},
};

bool isBlank(const std::string& cell) {
    return MavoUtil::trim(cell).empty();
}

std::vector<std::string> items(const LRProblem& problem) {
    return {problem.item1, problem.item2, problem.item3, problem.item4};
}

// Gives the first number out of range, or an empty text: 1 and 1000 pass, 0 and 1001 do not. The
// level is looked at before the worksheet, and that before the problem number.
std::string numberFault(const LRProblem& problem) {
    for (const auto& [name, number] : {std::pair{"level", problem.level},
                                       {"worksheet", problem.worksheet},
                                       {"problem number", problem.problemNumber}}) {
        if (number < 1 || number > kMostNumber) {
            return fmt::format("the {} must be a number from 1 to {}", name, kMostNumber);
        }
    }
    return {};
}

}  // namespace

int LRLevelData::getProblemType(const std::string& name) {
    for (const auto& [typeName, code] : kTypeNames) {
        if (name == typeName) return code;
    }
    // Not an error yet: faultOf turns it into the reason for refusing the row.
    return lrtype::kNone;
}

std::vector<std::string> choicesOf(const LRProblem& problem) {
    std::vector<std::string> choices;
    // Here blank items are left out, wherever they stand: "cat", "", "dog", "" gives two choices.
    if (problem.type == lrtype::kMultipleChoices) {
        for (const std::string& item : items(problem)) {
            if (!isBlank(item)) choices.push_back(MavoUtil::trim(item));
        }
        return choices;
    }
    // In the all-in-one kinds the first three items keep their places even when blank, and only
    // the fourth may be left out: "cat", "", "dog", "" gives three choices, the second empty.
    for (const std::string& item : {problem.item1, problem.item2, problem.item3}) {
        choices.push_back(quiz::lineWrappnig(MavoUtil::trim(item)));
    }
    if (!isBlank(problem.item4))
        choices.push_back(quiz::lineWrappnig(MavoUtil::trim(problem.item4)));
    return choices;
}

std::string extraWordsOf(const LRProblem& problem) {
    std::string joined;
    for (const std::string& item : items(problem)) {
        if (isBlank(item)) continue;
        // The comma goes before each item but the first one kept, so blank cells leave no empty
        // word: "big", "", "red", "" gives "big,red". An item that itself holds a comma adds more
        // than one word.
        joined += (joined.empty() ? "" : ",") + item;
    }
    return joined;
}

std::vector<std::string> orderingItemsOf(const LRProblem& problem) {
    std::vector<std::string> kept;
    for (const std::string& item : items(problem)) {
        if (!isBlank(item)) kept.push_back(item);
    }
    return kept;
}

std::string faultOf(const LRProblem& problem) {
    // The numbers are checked for every kind of row, titles and stories included, and before the
    // type, so a row with both faults is reported for its number.
    if (std::string fault = numberFault(problem); !fault.empty()) return fault;
    switch (problem.type) {
        case lrtype::kNone:
            return "the type is none of the game's";
        case lrtype::kListeningAllInOne:
        case lrtype::kReadingAllInOne:
        case lrtype::kMultipleChoices: {
            // The judge gets the choices as choicesOf gives them, blank ones included, and the
            // trimmed answer.
            const quiz::ChoiceJudge judge(choicesOf(problem), {MavoUtil::trim(problem.answer)});
            if (std::string fault = judge.fault(); !fault.empty()) return fault;
            return {};
        }
        case lrtype::kFillInTheBlank:
            return quiz::GapSentence::parse(problem.question, extraWordsOf(problem)).fault();
        case lrtype::kOrdering: {
            const std::vector<std::string> events = orderingItemsOf(problem);
            if (events.empty()) return "there are no items to order";
            // Two equal cards would each fit the other's slot.
            const std::set<std::string> distinct(events.begin(), events.end());
            return distinct.size() < events.size() ? "two items to order are the same" : "";
        }
        // Titles and stories ask nothing, so their numbers are all that can be wrong here.
        default:
            return {};
    }
}

std::shared_ptr<LRLevelData> LRLevelData::parse() {
    return parseText(readLevelFile(kPath), LanguageManager::getInstance().getCurrentLanguageTag());
}

std::shared_ptr<LRLevelData> LRLevelData::parseText(std::string_view text,
                                                    const std::string& languageTag) {
    auto data = std::make_shared<LRLevelData>();
    std::vector<int> lines;
    forEachRow(kPath, text, [&](const Row& row) {
        const auto& cells = row.cells();
        // A row without a type is passed over in silence, whatever its length or language. The
        // size is tested first, as a short row has no such cell to read.
        if (cells.size() > kTypeCell && isBlank(cells[kTypeCell])) return;
        // Whatever its language, a row cut short or run on is reported.
        Row::require(cells.size() == kCellCount,
                     fmt::format("a row has {} cells, not {}", cells.size(), kCellCount));
        // Comes after the count of cells and before the contents: rows in other languages are
        // checked for their length, but not for their numbers, type or answers.
        if (cells[0] != languageTag) return;
        auto problem =
            std::make_shared<LRProblem>(LRProblem{.languageTag = cells[0],
                                                  .level = MavoUtil::stoi(cells[1]),
                                                  .worksheet = MavoUtil::stoi(cells[2]),
                                                  .problemNumber = MavoUtil::stoi(cells[3]),
                                                  .type = getProblemType(cells[4]),
                                                  .passage = cells[5],
                                                  .question = cells[6],
                                                  .questionSound = cells[7],
                                                  .spare = cells[8],
                                                  .item1 = cells[9],
                                                  .item2 = cells[10],
                                                  .item3 = cells[11],
                                                  .item4 = cells[12],
                                                  .answer = cells[13]});
        const std::string fault = faultOf(*problem);
        Row::require(fault.empty(), fault);
        data->problems_.push_back(std::move(problem));
        // Added together with the row, so that lines[i] is the line of problems_[i];
        // dropGuidesWithoutQuestion relies on it.
        lines.push_back(row.line());
    });
    data->dropGuidesWithoutQuestion(lines);
    return data;
}

// Looks ahead in the unchanged list and collects what stays in a new one, so dropping one story
// does not affect how another is judged. Of two stories in a row before a question, the first goes
// and the second stays.
void LRLevelData::dropGuidesWithoutQuestion(std::vector<int>& lines) {
    std::vector<std::shared_ptr<LRProblem>> kept;
    std::vector<int> keptLines;
    for (std::size_t i = 0; i < problems_.size(); ++i) {
        const LRProblem& problem = *problems_[i];
        if (lrtype::isStoryGuide(problem.type)) {
            // The next row of the same worksheet, wherever it lies in the file.
            const LRProblem* next = nullptr;
            for (std::size_t j = i + 1; j < problems_.size() && !next; ++j) {
                const LRProblem& candidate = *problems_[j];
                // Rows of other worksheets may lie in between: after a story of sheet 1, a row of
                // sheet 2 is passed over and the next of sheet 1 decides.
                if (candidate.level == problem.level && candidate.worksheet == problem.worksheet) {
                    next = &candidate;
                }
            }
            if (!next || !lrtype::isQuestion(next->type)) {
                reportSkippedRow(kPath, lines[i], "a story must be followed by its question");
                continue;
            }
        }
        kept.push_back(problems_[i]);
        keptLines.push_back(lines[i]);
    }
    // Both lists are replaced, so they still match index by index.
    problems_ = std::move(kept);
    lines = std::move(keptLines);
}

std::vector<LRProblem*> LRLevelData::getRandomProblemsByLevel(int level) const {
    std::map<int, std::vector<LRProblem*>> sheets;
    for (const auto& problem : problems_) {
        // Rows are added in the order of the file, which becomes the order of the pages. The
        // pointers are good only while this object lives.
        if (problem->level == level) sheets[problem->worksheet].push_back(problem.get());
    }
    if (sheets.empty()) return {};
    const int drawn = randomInt(1, int(sheets.size()));
    // The number drawn is looked up as the worksheet's own number, not as a position in the map.
    const auto found = sheets.find(drawn);
    return found == sheets.end() ? std::vector<LRProblem*>{} : found->second;
}

std::vector<int> LRLevelData::levels() const {
    // The set both sorts and drops repeats: rows of levels 3, 1, 3 give 1, 3. Only rows that were
    // kept count.
    std::set<int> found;
    for (const auto& problem : problems_) found.insert(problem->level);
    return {found.begin(), found.end()};
}
