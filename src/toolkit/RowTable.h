// A level table with one problem in each tab-separated row, played in the order of the file. A row
// that cannot be read, or whose `fault()` is not empty, is reported and left out.
//
//     struct Problem {
//         static Problem fromRow(const Row& row) { return {row.numberWithin(4, 1, 9)}; }
//         std::string fault() const;  // optional: why it cannot be played
//     };
//     inline constexpr RowFormat kTable{.path = "Games/Lamps/levels.tsv", .worksheetColumn = 3};
//     using LevelData = RowTable<Problem, kTable>;
//
//     const auto [sheetID, worksheet] = LevelData::defaultData().draw(level);
#pragma once

#include <algorithm>
#include <map>

#include "core/UserManager.h"
#include "toolkit/Levels.h"
#include "toolkit/Row.h"

struct RowFormat {
    static constexpr int kNoColumn = -1;

    const char* path;
    Languages languages = Languages::Own;
    int languageColumn = 0;  // not read when the languages are shared
    int levelColumn = 1;
    int worksheetColumn = 2;  // with `kNoColumn`, every level is worksheet 0
};

template <class Problem, const RowFormat& format>
class RowTable : public Levels<Problem> {
public:
    // Reads the game's file anew. When that is missing, the table is empty.
    static RowTable defaultData() { return RowTable(readLevelFile(format.path)); }

    explicit RowTable(std::string_view text = {}) : Levels<Problem>(format.path, format.languages) {
        levelCells_ = forEachRow(
            format.path, text, [this](const Row& row) { addRow(row); }, {}, format.levelColumn);
    }

    // The level cells of the rows as written, for a chooser that lists them so.
    const LevelCells& levelCells() const { return levelCells_; }

    // The highest level of any language, and at least 1.
    int maxLevel() const {
        int highest = 1;
        for (const auto& [key, sheets] : *this) highest = std::max(highest, key.second);
        return highest;
    }

    // Like `draw`, for the games that heed `playsAllWorksheets`: then every row of the level, in
    // the order of the file. The ID is a drawn one even then.
    DrawnSheet<Problem> drawOneOrAll(int level) const {
        DrawnSheet<Problem> drawn = this->draw(level);
        if (currentUser().playsAllWorksheets()) {
            drawn.worksheet = levelsInFileOrder_.at(this->keyPlayed(currentLanguageTag(), level));
        }
        return drawn;
    }

private:
    void addRow(const Row& row) {
        const bool hasSheets = format.worksheetColumn != RowFormat::kNoColumn;
        const int level = row.number(format.levelColumn);
        const int sheetID = hasSheets ? row.number(format.worksheetColumn) : 0;
        Problem problem = Problem::fromRow(row);
        const std::string fault = faultOf(problem);
        Row::require(fault.empty(), fault);
        const bool isShared = format.languages == Languages::Shared;
        const std::string language = isShared ? std::string() : row.text(format.languageColumn);
        levelsInFileOrder_[{language, level}].add(problem);
        this->add({language, level}, sheetID, std::move(problem));
    }

    std::map<typename Levels<Problem>::Key, BasicWorksheet<Problem>> levelsInFileOrder_;
    LevelCells levelCells_;
};
