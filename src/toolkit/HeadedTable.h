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

// What a row answers for a name that its header lacks.
enum class AbsentColumn {
    Empty,
    // The first column's cell. The name then joins the header's names, so that every later row
    // needs one cell more: a table must then carry all the columns that its reader asks for.
    FirstColumn,
};

class HeadedRow {
public:
    HeadedRow(ColumnNames& columns, const Row& row, AbsentColumn absent)
        : columns_(columns), row_(row), absent_(absent) {}

    // As written.
    std::string cell(std::string_view name) const;
    // The whole cell must be a whole number, and the header must have the name.
    int number(std::string_view name) const;

private:
    int columnOf(std::string_view name) const;

    ColumnNames& columns_;
    const Row& row_;
    AbsentColumn absent_;
};

// Answers the header's names. When it lacks one of `required`, that is reported on the header's
// line and no row is used.
ColumnNames forEachHeadedRow(std::string_view file, std::string_view text,
                             const std::vector<std::string>& required,
                             const std::function<void(const HeadedRow&)>& use,
                             AbsentColumn absent = AbsentColumn::Empty);
