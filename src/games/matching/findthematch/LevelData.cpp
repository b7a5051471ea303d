/*
 * Turns the text of the level table into worksheets and draws one of them for a level. The
 * constructor reads row by row: readNumber takes the three leading numbers,
 * Problem::fromInputStream the other six words, and Problem::fault decides whether the row is
 * kept. Kept rows gather in a sorted draft, which is then packed into levels_. Reading goes on
 * until a number or a problem fails to read, so one unreadable row also costs the rows after it.
 */
#include "games/matching/findthematch/LevelData.h"

#include <fmt/format.h>

#include <istream>
#include <map>
#include <stdexcept>

#include "base/CommentStream.h"
#include "base/ContentError.h"
#include "base/MavoUtil.h"
#include "base/Random.h"
#include "toolkit/Levels.h"

namespace zavedorovu::findthematch {
namespace {

constexpr char kZeroNumber[] = "a level, worksheet or problem is numbered 0";
// Far more than any course holds: a level beyond it can only be a slip.
constexpr std::size_t kMostLevels = 1000;
const std::vector<std::string> kInsects{"Ant",  "Bee",    "Beetle",     "BlueButterfly",  "Ladybug",
                                        "Moth", "Spider", "StagBeetle", "YellowButterfly"};
constexpr int kLeastRandomChoices = 2;

// A number that cannot be read, or is negative, ends the table, and a 0 refuses it.
std::size_t readNumber(zavedorovu::CommentStream& in, bool& ok, const char* path) {
    // Signed, so that a negative number is seen as one and does not wrap into a huge level.
    long long number = 0;
    ok = bool(in >> number);
    if (ok && number == 0)
        throw std::range_error(fmt::format("{}:{}: {}", path, in.line(), kZeroNumber));
    // The end of the text is the normal way to stop and is not reported.
    if (!ok && !in.eof()) {
        reportSkippedRow(path, in.line(), "a number cannot be read, and neither can the rest");
    } else if (ok && number < 0) {
        reportSkippedRow(path, in.line(), "a number is negative, and the rest is not read");
    }
    ok = ok && number > 0;
    // Means something only while ok is true; a negative number has wrapped round here.
    return std::size_t(number);
}

}  // namespace

std::string itos(int value) {
    return MavoUtil::itos(value);
}

int stoi(const std::string& text) {
    return MavoUtil::stoi(text);
}

Problem::Problem(std::size_t choiceCount, const std::string& answer, const std::string& choice1,
                 const std::string& choice2, const std::string& choice3, const std::string& choice4)
    : ChoiceCount(choiceCount) {
    if (answer == kRandomAnswer) {
        // The draw is from 1 to the count, less one: with 3 choices the index is 0, 1 or 2.
        AnswerIndex = choiceCount > 0 ? std::size_t(randomInt(1, int(choiceCount)) - 1) : 0;
    } else {
        // Qualified because the string argument also brings in std::stoi, and the plain name would
        // be ambiguous. The table's answer counts from 0; a negative one becomes a huge index,
        // which fault() refuses.
        AnswerIndex = std::size_t(findthematch::stoi(answer));
    }
    const std::string choices[] = {choice1, choice2, choice3, choice4};
    for (std::size_t k = 0; k < kMostChoices; ++k) {
        if (choices[k] == kNoChoice) continue;
        // Filling up to k keeps each picture at its own slot: Ant, -, Bee, - becomes Ant, an empty
        // entry and Bee.
        Choices.resize(k);
        Choices.push_back(choices[k]);
    }
}

Problem Problem::fromInputStream(std::istream& in) {
    std::size_t count = 0;
    std::string answer, choices[kMostChoices];
    in >> count >> answer >> choices[0] >> choices[1] >> choices[2] >> choices[3];
    if (!in) return randomWork();
    return Problem(count, answer, choices[0], choices[1], choices[2], choices[3]);
}

Problem Problem::randomWork() {
    const int count = randomInt(kLeastRandomChoices, int(kMostChoices));
    const int answer = randomInt(1, count) - 1;
    std::vector<std::string> names = zavedorovu::Random::sample(kInsects, std::size_t(count));
    // The constructor takes four names, so 2 or 3 drawn ones are filled up with "-".
    names.resize(kMostChoices, kNoChoice);
    return Problem(std::size_t(count), itos(answer), names[0], names[1], names[2], names[3]);
}

std::string Problem::assetForProblemCard() const {
    return assetForChoiceCard(AnswerIndex);
}

std::string Problem::assetForChoiceCard(std::size_t index) const {
    if (ChoiceCount == 0 || index >= Choices.size()) return {};
    return Choices[index];
}

std::string Problem::fault() const {
    // The count is tested first, then the answer against it. A choice other than the answer may
    // lack a picture.
    if (ChoiceCount < 1 || ChoiceCount > kMostChoices) return "a problem has 1 to 4 choices";
    if (AnswerIndex >= ChoiceCount) return "the answer is not one of the choices";
    if (assetForProblemCard().empty()) return "the answer has no picture";
    return {};
}

LevelData LevelData::defaultData() {
    return LevelData(kTablePath, readLevelFile(kTablePath));
}

// A later row for the same problem replaces the earlier one.
LevelData::LevelData(const char* path, std::string_view text) : path_(path) {
    zavedorovu::CommentStream in(text);
    // Keyed by level, worksheet and problem number, so rows may come in any order.
    std::map<std::size_t, std::map<std::size_t, std::map<std::size_t, Problem>>> draft;
    for (bool ok = true; ok;) {
        const std::size_t level = readNumber(in, ok, path);
        if (!ok) break;
        const int line = in.line();
        // Grown before the row is judged: a level whose rows are all refused still counts in
        // size(), with no worksheet. It also keeps the index level - 1 in range when the draft is
        // packed.
        if (level <= kMostLevels && level > levels_.size()) levels_.resize(level);
        const std::size_t sheet = readNumber(in, ok, path);
        const std::size_t problem = ok ? readNumber(in, ok, path) : 0;
        if (!ok) break;
        const Problem work = Problem::fromInputStream(in);
        ok = bool(in);
        if (!ok) {
            reportSkippedRow(path, line,
                             "the problem cannot be read: a random one stands in for it, "
                             "and the rest is not read");
        }
        const std::string why =
            level > kMostLevels ? fmt::format("the level is beyond {}", kMostLevels) : work.fault();
        if (!why.empty()) {
            reportSkippedRow(path, line, why);
        } else {
            draft[level][sheet][problem] = work;
        }
    }
    // The maps run in rising order and gaps between worksheets close up: numbers 2 and 5 become
    // the first and second. Levels keep their numbers.
    for (const auto& [level, sheets] : draft) {
        for (const auto& [sheet, problems] : sheets) {
            Worksheet worksheet;
            for (const auto& [id, problem] : problems) worksheet.add(problem);
            levels_[level - 1].push_back(std::move(worksheet));
        }
    }
}

std::vector<int> LevelData::levelIDs() const {
    std::vector<int> ids;
    for (int level = 1; level <= size(); ++level) ids.push_back(level);
    return ids;
}

const Worksheet& LevelData::randomSheetFor(int level, int* sheetID) const {
    if (level < 1 || level > size() || levels_[std::size_t(level - 1)].empty()) {
        throw std::out_of_range(fmt::format("{} has no worksheet of level {}", path_, level));
    }
    const std::vector<Worksheet>& sheets = levels_[std::size_t(level - 1)];
    // Drawn by place from 1, so sheetID gets the place after packing, not the table's number. A
    // null sheetID is allowed.
    const int drawn = randomInt(1, int(sheets.size()));
    if (sheetID) *sheetID = drawn;
    return sheets[std::size_t(drawn - 1)];
}

}  // namespace zavedorovu::findthematch
