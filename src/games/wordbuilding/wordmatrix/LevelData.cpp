/*
 * Reads the level table into stages grouped by worksheet, and merges three tables of sound lengths
 * into one shared lookup. The two level functions each walk the whole table at every call and keep
 * nothing between calls. Lengths are there only after `load` has run. Blocks ask for them while
 * they load their sounds, so `load` has to come before the blocks are built.
 */
#include "games/wordbuilding/wordmatrix/LevelData.h"

#include <algorithm>

#include "base/MavoUtil.h"
#include "base/Random.h"
#include "base/Singleton.h"
#include "toolkit/DurationSheet.h"
#include "toolkit/Levels.h"
#include "toolkit/Row.h"

namespace {

constexpr int kCells = 6;
constexpr int kLevelColumn = 1;

struct Sheet {
    const char* path;
    char separator;  // the name ends before it
};
constexpr Sheet kDurationSheets[] = {{"lettervoice/durations.tsv", '.'},
                                     {"phonicvoice/durations.tsv", '_'},
                                     {"wordmatrix/sound/durations.tsv", '.'}};

// Columns are counted from 0 in the code and from 1 in the messages: a fault in column 4 is
// reported as column 5.
std::vector<std::string> headsOf(const Row& row, int column) {
    std::vector<std::string> heads = MavoUtil::split(row.cells()[std::size_t(column)], ',');
    Row::require(!heads.empty(), fmt::format("column {} has no words", column + 1));
    const auto isEmpty = [](const std::string& head) { return head.empty(); };
    Row::require(std::ranges::none_of(heads, isEmpty),
                 fmt::format("column {} has an empty word", column + 1));
    return heads;
}

}  // namespace

std::map<int, std::vector<WORD_MATRIX_DATA_>> wordMatrixSheets(int level) {
    std::map<int, std::vector<WORD_MATRIX_DATA_>> sheets;
    forEachRow(_resourcesInfo.levelFile, [&](const Row& row) {
        // Rows of other levels leave here, before the cell count and the heads are checked, so
        // only the wanted level's rows can fail those checks.
        if (row.number(kLevelColumn) != level) return;
        Row::require(row.size() >= kCells, fmt::format("the row has {} cells, not 6", row.size()));
        WORD_MATRIX_DATA_ stage{.problemNo = row.number(3),
                                .verticalWords = headsOf(row, 4),
                                .horizontalWords = headsOf(row, 5)};
        Row::require(stage.verticalWords.size() <= WORD_MATRIX_DATA_::kMostRows,
                     "more than 5 rows");
        Row::require(stage.horizontalWords.size() <= WORD_MATRIX_DATA_::kMostColumns,
                     "more than 5 columns");
        sheets[row.number(2)].push_back(stage);
    });
    return sheets;
}

int wordMatrixMaxLevel() {
    int highest = 0;
    forEachRow(_resourcesInfo.levelFile,
               [&](const Row& row) { highest = std::max(highest, row.number(kLevelColumn)); });
    return highest;
}

WordMatrixDurations& WordMatrixDurations::shared() {
    return singleton<WordMatrixDurations>();
}

void WordMatrixDurations::load() {
    for (const auto& [path, separator] : kDurationSheets) {
        DurationSheet sheet(path, {.nameEnd = separator});
        sheet.loadDurationsheet();
        // The sheets are read in the order of the array, and a name found in two of them keeps the
        // length from the later one.
        for (const auto& [name, length] : sheet.lengths()) durations_[name] = length;
    }
}

int RandomInt(int min, int max) {
    return randomInt(min, max);
}
