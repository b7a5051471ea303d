/*
 * Turns the cells of a table row into checked values, with every refusal thrown as a
 * `ContentError`. The readers build on each other: `number` and `decimal` parse what `text` has
 * trimmed, and `text` gets its cell from `asWritten`, which checks that the column exists.
 * `forEachRow` splits the text into rows, notes each row's level, hands the row on and catches its
 * error, so that one bad row does not end the table.
 */
#include "toolkit/Row.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/ContentError.h"
#include "toolkit/Levels.h"

namespace {

template <class Value>
Value parse(const std::string& cell, int column) {
    Value value{};
    const char* end = cell.data() + cell.size();
    const auto [stop, error] = std::from_chars(cell.data(), end, value);
    // "12a" stops before the end, and an empty cell or a number too large for `Value` is an error.
    // `from_chars` reads "inf" and "nan" as floats, so these need the check for finite values.
    if (error != std::errc() || stop != end || !std::isfinite(value)) {
        throw ContentError("column {} holds \"{}\" in place of a number", column + 1, cell);
    }
    return value;
}

}  // namespace

std::string Row::text(int column) const {
    return MavoUtil::trim(asWritten(column));
}

const std::string& Row::asWritten(int column) const {
    if (column >= size()) throw ContentError("column {} is missing", column + 1);
    return cells_[column];
}

int Row::number(int column) const {
    return parse<int>(text(column), column);
}

int Row::numberWithin(int column, int lowest, int highest) const {
    const int value = number(column);
    if (value < lowest || value > highest) {
        throw ContentError("column {} holds {}, not {} to {}", column + 1, value, lowest, highest);
    }
    return value;
}

float Row::decimal(int column) const {
    return parse<float>(text(column), column);
}

std::string Row::textOr(int column, std::string fallback) const {
    const std::string cell = column < size() ? text(column) : std::string();
    return cell.empty() ? fallback : cell;
}

std::string Row::asWrittenOr(int column) const {
    return column < size() ? cells_[column] : std::string();
}

// The fallback stands in only for a cell that is absent or blank: "x" still throws.
int Row::numberOr(int column, int fallback) const {
    return textOr(column).empty() ? fallback : number(column);
}

void Row::require(bool condition, std::string_view cause) {
    if (!condition) throw ContentError(std::string(cause));
}

void Row::requireCells(int least) const {
    if (size() < least) throw ContentError("the row has {} cells, not {}", size(), least);
}

void LevelCells::note(const TableRow& cells, int column) {
    if (int(cells.size()) <= column || cells[std::size_t(column)].empty()) return;
    const std::string& level = cells[std::size_t(column)];
    if (std::ranges::find(levels_, level) == levels_.end()) levels_.push_back(level);
    // Kept as pairs because `levels_` alone cannot tell whose a level is: after the rows en 1, de
    // 1 and en 2 it holds 1 and 2, while `of("de")` must answer just 1.
    std::pair<std::string, std::string> named{cells.front(), level};
    if (std::ranges::find(byLanguage_, named) == byLanguage_.end()) {
        byLanguage_.push_back(std::move(named));
    }
}

std::vector<std::string> LevelCells::of(std::string_view languageTag) const {
    std::vector<std::string> levels;
    for (const auto& [language, level] : byLanguage_) {
        if (language == languageTag) levels.push_back(level);
    }
    return levels;
}

LevelCells forEachRow(std::string_view file, std::string_view text,
                      const std::function<void(const Row&)>& use, const MavoUtil::RowRule& rule,
                      int levelColumn) {
    LevelCells levels;
    for (auto& [line, cells, isComment] : MavoUtil::readRows(text, rule)) {
        // Must come before `use`, since the cells are moved into the `Row` there.
        levels.note(cells, levelColumn);
        try {
            use(Row(std::move(cells), line));
        } catch (const ContentError& error) {
            reportSkippedRow(file, line, error.what());
        }
    }
    return levels;
}

LevelCells forEachRow(std::string_view file, const std::function<void(const Row&)>& use,
                      const MavoUtil::RowRule& rule, int levelColumn) {
    return forEachRow(file, readLevelFile(file), use, rule, levelColumn);
}
