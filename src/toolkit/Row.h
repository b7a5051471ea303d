// One row of a tab-separated table. Whatever is wrong with it throws `ContentError`, which
// `forEachRow` turns into a report of file, line and cause before it goes on with the next row.
#pragma once

#include <functional>
#include <optional>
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

// Which rows name the levels of a table, for a level chooser.
struct LevelCells {
    int column = 1;
    // Else a row whose first cell is blank, or a comment, names no level.
    bool countsBlankFirstCell = false;
    // Whether a first cell of blanks and then "#" is a comment, or only one that begins with "#".
    bool commentAfterBlanks = true;
    std::optional<std::string> language;  // that of the first cell, written exactly
};
// The level cells of the rows of `text` but empty ones and comments, as written, each once, in
// the order in which they first come: "03" and "3" are two.
std::vector<std::string> levelCellsIn(std::string_view text, const LevelCells& rule = {});

// Hands `use` each row of `text` but empty ones and comments; `file` names the table in reports.
void forEachRow(std::string_view file, std::string_view text,
                const std::function<void(const Row&)>& use);
// The same for a file of the pack.
void forEachRow(std::string_view file, const std::function<void(const Row&)>& use);
