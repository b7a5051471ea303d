// One row of a tab-separated table. Whatever is wrong with it throws `ContentError`, which
// `forEachRow` turns into a report of file, line and cause before it goes on with the next row.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/MavoUtil.h"

class Row {
public:
    explicit Row(TableRow cells, int line = 0) : cells_(std::move(cells)), line_(line) {}

    int size() const { return int(cells_.size()); }
    // In the file, from 1.
    int line() const { return line_; }
    const TableRow& cells() const { return cells_; }

    // Columns count from 0, and cells are trimmed.
    std::string text(int column) const;
    // The cell untrimmed, for tables whose blanks count.
    const std::string& asWritten(int column) const;
    // The whole cell must be a whole number.
    int number(int column) const;
    int numberWithin(int column, int lowest, int highest) const;
    float decimal(int column) const;

    // For cells that may be empty or absent.
    std::string textOr(int column, std::string fallback = {}) const;
    std::string asWrittenOr(int column) const;
    int numberOr(int column, int fallback) const;

    // Gives the row up for `cause` unless the condition holds.
    static void require(bool condition, std::string_view cause);
    // Gives it up when it has fewer cells, whatever of it a reader would use.
    void requireCells(int least) const;

private:
    TableRow cells_;
    int line_;
};

// The levels that the rows of a table name, for a level chooser: their level cells as written,
// each once, in the order in which they first come, so "03" and "3" are two. A row whose level
// cell is empty or absent names none.
class LevelCells {
public:
    void note(const TableRow& cells, int column);

    std::vector<std::string> all() const { return levels_; }
    // Those of the rows whose first cell is exactly the tag.
    std::vector<std::string> of(std::string_view languageTag) const;

private:
    std::vector<std::string> levels_;
    std::vector<std::pair<std::string, std::string>> byLanguage_;
};

// Hands `use` each row of `text` that `rule` keeps; `file` names the table in reports. Answers
// the levels that those rows name in `levelColumn`, also those of rows that `use` gives up.
LevelCells forEachRow(std::string_view file, std::string_view text,
                      const std::function<void(const Row&)>& use,
                      const MavoUtil::RowRule& rule = {}, int levelColumn = 1);
// The same for a file of the pack.
LevelCells forEachRow(std::string_view file, const std::function<void(const Row&)>& use,
                      const MavoUtil::RowRule& rule = {}, int levelColumn = 1);
