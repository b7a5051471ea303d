// The sums of the moving-insects game, and the table of levels that holds them. Random sums are
// drawn while the table is read.
#pragma once

#include <iosfwd>
#include <string>

#include "toolkit/LevelTable.h"

namespace zavedorovu::movinginsects {

// The cards count from 0, so this is one more than the highest answer.
inline constexpr int kCardCount = 10;

struct MainWork {
    static MainWork plus(int lhs, int rhs);
    static MainWork minus(int lhs, int rhs);
    // Both operands are at least 1.
    static MainWork randomPlusWork();
    static MainWork randomMinusWork();
    static MainWork randomWork();
    // Takes the numbers as they stand. An unknown keyword, or none, gives a random work.
    static MainWork fromInputStream(std::istream& in);

    // Why the work cannot be played; empty when it can.
    std::string fault() const;

    std::string Op;  // "+" or "-"
    int LHS = 0;
    int RHS = 0;
    int Answer = 0;
};

struct MainSheet : BasicWorksheet<MainWork> {
    int beginWorkID() const { return beginProblemID(); }
    int endWorkID() const { return endProblemID(); }
    const MainWork& workByID(int id) const { return problemByID(id); }
};

// IDs count from 1, and one that is out of range throws std::out_of_range. A level or a sheet that
// the table leaves out between others is there, and empty.

class MainLevel {
public:
    const MainSheet& sheetByID(int id) const { return sheets_.at(id); }
    // One that is not empty. Throws std::out_of_range when there is none.
    const MainSheet& randomSheet(int* sheetID) const;
    void setSheet(int id, MainSheet sheet) { sheets_.growTo(id) = std::move(sheet); }

    // Reads a sheet ID, and then a work into that sheet.
    friend std::istream& operator>>(std::istream& in, MainLevel& level);

private:
    SkewedVector<MainSheet> sheets_;
};

inline constexpr TableFormat kTable{.path = "MovingInsects/MovingInsects_Levels.tsv",
                                    .languages = Languages::Shared};

class LevelData {
public:
    using Table = LevelTable<MainWork, kTable>;

    static LevelData defaultData() { return LevelData(Table::defaultData()); }
    explicit LevelData(const Table& table = Table());

    int size() const { return int(levels_.size()); }
    int beginLevelID() const { return levels_.beginIndex(); }
    int endLevelID() const { return levels_.endIndex(); }
    const MainLevel& levelByID(int id) const { return levels_.at(id); }
    // Throws ContentError for a level without a worksheet.
    const MainSheet& randomSheetFor(int level, int* sheetID) const;

    friend std::istream& operator>>(std::istream& in, LevelData& data);

private:
    SkewedVector<MainLevel> levels_;
};

}  // namespace zavedorovu::movinginsects
