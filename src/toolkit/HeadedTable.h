// A tab-separated table whose first row names its columns, which may then come in any order:
//
//     #level  problem  answer
//     3       p        7
//
// The header is the first row that is no comment, or a comment right before the first row of
// data, without its "#". Every line is a row; empty ones and other comments are left out. A row
// with fewer cells than the header has names, or that `use` gives up, is reported with its line.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/Row.h"

// Each name's column, from 0. A name written twice names its last column.
using ColumnNames = std::map<std::string, int, std::less<>>;

class HeadedRow {
public:
    HeadedRow(ColumnNames& columns, const Row& row) : columns_(columns), row_(row) {}

    bool hasColumn(std::string_view name) const { return columns_.contains(name); }
    // As written; empty for a name that the header lacks.
    std::string cell(std::string_view name) const;
    // The whole cell must be a number, and the header must have the name.
    int number(std::string_view name) const;
    float decimal(std::string_view name) const;
    const Row& row() const { return row_; }

    // Gives the header one more name, for the rows from this one on; each of them then needs a
    // cell for it.
    void addName(std::string name, int column) const;

private:
    int columnOf(std::string_view name) const;

    ColumnNames& columns_;
    const Row& row_;
};

// Answers the header's names. When it lacks one of `required`, that is reported on the header's
// line and no row is used.
ColumnNames forEachHeadedRow(std::string_view file, std::string_view text,
                             const std::vector<std::string>& required,
                             const std::function<void(const HeadedRow&)>& use);
