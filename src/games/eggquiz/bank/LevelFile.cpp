/*
 * Reads a table whose rows are of two kinds, told apart by the first cell: a row with a level name
 * describes one set of that level, and a row without one describes a template. `parse` trims and
 * pads the cells and passes each row to the reader of its kind, which adds to the file or reports
 * the row and leaves it out. The other methods search what was read.
 */
#include "games/eggquiz/bank/LevelFile.h"

#include "base/Ascii.h"
#include "base/ContentError.h"
#include "base/MavoUtil.h"
#include "toolkit/Row.h"

namespace EggQuiz {
namespace {

// The order is that of the table's columns, and `kColumnCount` must stay last, as rows are sized
// by it.
enum Column {
    kLevelName,
    kSetNumber,
    kTemplateList,
    kTemplateNumber,
    kType,
    kParam1,
    kParam2,
    kParam3,
    kParam4,
    kParam5,
    kAnswer,
    kChoices,
    kColumnCount
};

bool isNumber(const std::string& cell) {
    return !cell.empty() && zavedorovu::isDigit(cell);
}

void readLevelRow(LevelFile& file, const TableRow& cells, int line) {
    const int setNumber = MavoUtil::stoi(cells[kSetNumber]);
    if (setNumber < 1) {
        reportSkippedRow(file.path, line, "the set number must be 1 or more");
        return;
    }
    // The name is stored in lower case and later compared exactly, so a name to look up must be in
    // lower case too.
    file.levels.push_back(
        {zavedorovu::toLower(cells[kLevelName]), setNumber, cells[kTemplateList], line});
}

void readTemplateRow(LevelFile& file, const TableRow& cells, int line) {
    if (!isNumber(cells[kTemplateNumber])) {
        reportSkippedRow(file.path, line, "neither a level name nor a template number");
        return;
    }
    const int number = MavoUtil::stoi(cells[kTemplateNumber]);
    // A later row with the same number replaces the earlier one.
    file.templates[number] = {{number, cells[kType], cells[kParam1], cells[kParam2], cells[kParam3],
                               cells[kParam4], cells[kParam5], cells[kAnswer], cells[kChoices]},
                              line};
}

}  // namespace

LevelFile LevelFile::parse(std::string path, std::string_view text) {
    LevelFile file;
    file.path = std::move(path);
    forEachRow(file.path, text, [&](const Row& row) {
        TableRow cells;
        for (const std::string& cell : row.cells()) cells.push_back(MavoUtil::trim(cell));
        // A blank row is passed over without a report.
        if (std::ranges::all_of(cells, &std::string::empty)) return;
        row.requireCells(2);
        // A row of 5 cells grows to 12 with empty ones, so that the readers can use every column
        // unchecked.
        cells.resize(kColumnCount);
        if (cells[kLevelName].empty()) {
            readTemplateRow(file, cells, row.line());
        } else {
            readLevelRow(file, cells, row.line());
        }
    });
    return file;
}

Texts LevelFile::levelNames() const {
    Texts names;
    // Only the row of set 1 names its level, so a level with sets 1, 2 and 3 is listed once.
    for (const EggQuizLevelStruct& row : levels) {
        if (row.setNumber == 1) names.push_back(row.levelName);
    }
    return names;
}

// Takes the highest number, not the number of rows: sets 1 and 3 give 3.
int LevelFile::setCount(const std::string& level) const {
    int count = 0;
    for (const EggQuizLevelStruct& row : levels) {
        if (row.levelName == level) count = std::max(count, row.setNumber);
    }
    return count;
}

const LevelFile::TemplateRow* LevelFile::findTemplate(int number) const {
    const auto found = templates.find(number);
    return found == templates.end() ? nullptr : &found->second;
}

}  // namespace EggQuiz
