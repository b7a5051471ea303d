/*
 * Turns a table of words into the problems of one play, and a JSON word list into a small random
 * choice. Table rows are cleaned, checked and filtered by level, then shuffled and cut to the
 * level's count. Pieces travel as one string joined by commas, which split takes apart again.
 * Reading the table also raises highestLevel_, which is kept between calls and never lowered.
 */
#include "games/sentences/soundtrain/ProblemBank.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "base/MavoUtil.h"
#include "games/sentences/Shuffle.h"
#include "toolkit/JsonFile.h"
#include "toolkit/Levels.h"
#include "toolkit/Row.h"

namespace zavedorovu::soundtrain {
namespace {

constexpr int kCellCount = 7;
constexpr int kLevelCell = 0;
constexpr int kCountCell = 1;
constexpr int kFirstPieceCell = 4;

// Without blanks anywhere, in small letters.
std::string normalised(std::string cell) {
    cell = MavoUtil::removeSpaces(MavoUtil::trim(cell));
    // std::tolower is undefined for negative values, so bytes above 127 must pass through unsigned
    // char.
    std::transform(cell.begin(), cell.end(), cell.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return cell;
}

struct TableRow {
    int level = 0;
    int count = 0;
    std::vector<std::string> pieces;
};

TableRow read(const Row& row) {
    Row::require(row.size() >= kCellCount, fmt::format("a row needs {} cells", kCellCount));
    TableRow read;
    read.level = MavoUtil::stoi(normalised(row.text(kLevelCell)));
    read.count = MavoUtil::stoi(normalised(row.text(kCountCell)));
    // Empty piece cells are skipped, not kept as gaps: "sh", "" and "op" give the two pieces "sh"
    // and "op".
    for (int cell = kFirstPieceCell; cell < kCellCount; ++cell) {
        const std::string piece = normalised(row.text(cell));
        // The comma separates the pieces once getJoinString has joined them, so one inside a piece
        // would later read as two pieces.
        Row::require(piece.find(',') == std::string::npos, "a piece holds \",\"");
        if (!piece.empty()) read.pieces.push_back(piece);
    }
    Row::require(!read.pieces.empty(), "the word has no pieces");
    return read;
}

bool isBlank(const Row& row) {
    const auto& cells = row.cells();
    return std::all_of(cells.begin(), cells.end(),
                       [](const std::string& cell) { return normalised(cell).empty(); });
}

}  // namespace

std::vector<SoundTrainLevelStruct> SoundTrainProblemBank::loadData(int level) {
    return loadDataFrom(readLevelFile(kTablePath), level);
}

std::vector<SoundTrainLevelStruct> SoundTrainProblemBank::loadDataFrom(std::string_view table,
                                                                       int level) {
    std::vector<SoundTrainLevelStruct> problems;
    int count = 0;
    forEachRow(kTablePath, table, [&](const Row& row) {
        // Skipped before read, whose checks a blank row could not meet.
        if (isBlank(row)) return;
        const TableRow cells = read(row);
        // Raised before the filter, so that rows of other levels count too.
        highestLevel_ = std::max(highestLevel_, cells.level);
        if (cells.level != level) return;
        problems.push_back({cells.level, getJoinString(cells.pieces)});
        // Each matching row overwrites this, so the level's last row decides how many problems are
        // played.
        count = cells.count;
    });
    sentences::shuffleWithRand(problems);
    // Cutting after the shuffle makes the choice random as well as the order. With 8 rows, a count
    // of 5 keeps 5 and a count of 20 keeps all 8; a negative count keeps none and leads to the
    // throw below.
    problems.resize(std::clamp(count, 0, int(problems.size())));
    if (problems.empty()) {
        throw std::out_of_range(
            fmt::format("{} has nothing to play at level {}", kTablePath, level));
    }
    return problems;
}

std::vector<int> SoundTrainProblemBank::getLevels() {
    const std::string table = readLevelFile(kTablePath);
    forEachRow(kTablePath, table, [&](const Row& row) {
        if (!isBlank(row)) highestLevel_ = std::max(highestLevel_, read(row).level);
    });
    std::vector<int> levels;
    // Fills in levels that have no rows: a table with only levels 1 and 4 gives 1, 2, 3, 4.
    for (int level = 1; level <= highestLevel_; ++level) levels.push_back(level);
    return levels;
}

Json::Value SoundTrainProblemBank::generateProblems(int level) const {
    Json::Value wordList;
    // An unreadable file counts as an empty list, so the result has no words but keeps its form.
    if (!jsonFromFile(kWordListPath, wordList)) wordList = Json::Value();
    return generateProblemsFrom(wordList, level);
}

Json::Value SoundTrainProblemBank::generateProblemsFrom(const Json::Value& wordList, int level) {
    std::vector<std::string> words;
    const std::string key = MavoUtil::itos(level);
    // isObject must be asked first, because looking up a key in a JSON array or string is an
    // error; a missing key just gives null.
    if (wordList.isObject() && wordList[key].isArray()) {
        for (const Json::Value& word : wordList[key]) {
            if (word.isString()) words.push_back(word.asString());
        }
    }
    sentences::shuffleWithRand(words);
    Json::Value result(Json::objectValue);
    // Set even when no word is found, so "words" is always an array.
    Json::Value& chosen = result["words"] = Json::Value(Json::arrayValue);
    for (std::size_t index = 0; index < words.size() && index < kGeneratedWords; ++index) {
        chosen.append(words[index]);
    }
    return result;
}

std::string getJoinString(const std::vector<std::string>& items) {
    std::string joined;
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (index > 0) joined += ',';
        joined += items[index];
    }
    return joined;
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    MavoUtil::replaceAll(text, from, to);
    return text;
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    for (std::string& piece : MavoUtil::split(text, separator)) {
        // Drops empty pieces, so "sh,,op" gives "sh" and "op", and an empty text gives an empty
        // list.
        if (!piece.empty()) pieces.push_back(std::move(piece));
    }
    return pieces;
}

}  // namespace zavedorovu::soundtrain
