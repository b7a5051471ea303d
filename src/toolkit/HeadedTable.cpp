/*
 * Turns the text of a table into rows whose cells are looked up by column name. `forEachHeadedRow`
 * first finds the header, then hands `use` one `HeadedRow` after another, in the order of the
 * text. Those rows share one map of names, so a name added while one row is in use holds for the
 * later ones too. A `ContentError` costs only the row that raised it; other exceptions end the
 * reading.
 */
#include "toolkit/HeadedTable.h"

#include <fmt/format.h>

#include <optional>

#include "base/ContentError.h"
#include "base/MMUtil.h"

namespace {

using MavoUtil::NumberedRow;

// A comment right before the first line of data is the header written as a comment.
bool isCommentedHeader(const std::vector<NumberedRow>& rows, std::size_t index) {
    // An empty line between the two breaks the tie, since empty lines are rows here too.
    return index + 1 < rows.size() && !rows[index + 1].cells.empty() && !rows[index + 1].isComment;
}

ColumnNames namesOf(const TableRow& cells) {
    ColumnNames columns;
    for (int column = 0; column < int(cells.size()); ++column) columns[cells[column]] = column;
    return columns;
}

}  // namespace

std::string HeadedRow::cell(std::string_view name) const {
    const auto found = columns_.find(name);
    return found == columns_.end() ? std::string() : row_.asWrittenOr(found->second);
}

// Changes the map that the rows share, though the method is const. `emplace` keeps a name that is
// already there, so a repeated call changes nothing.
void HeadedRow::addName(std::string name, int column) const {
    columns_.emplace(std::move(name), column);
}

int HeadedRow::number(std::string_view name) const {
    return row_.number(columnOf(name));
}

float HeadedRow::decimal(std::string_view name) const {
    return row_.decimal(columnOf(name));
}

int HeadedRow::columnOf(std::string_view name) const {
    const auto found = columns_.find(name);
    if (found == columns_.end()) throw ContentError("the header has no column \"{}\"", name);
    return found->second;
}

ColumnNames forEachHeadedRow(std::string_view file, std::string_view text,
                             const std::vector<std::string>& required,
                             const std::function<void(const HeadedRow&)>& use) {
    std::vector<NumberedRow> rows = MavoUtil::readRows(text, MMUtil::kEveryLine);
    std::optional<ColumnNames> columns;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        auto& [line, cells, isComment] = rows[index];
        if (cells.empty()) continue;
        if (isComment) {
            if (columns || !isCommentedHeader(rows, index)) continue;
            cells.front().erase(0, 1);
        }
        if (!columns) {
            columns = namesOf(cells);
            for (const std::string& name : required) {
                if (columns->contains(name)) continue;
                reportSkippedRow(file, line, fmt::format("the header has no column \"{}\"", name));
                return *columns;
            }
            continue;
        }
        // The size is asked anew for each row, as `addName` may have enlarged the map meanwhile.
        if (cells.size() < columns->size()) {
            reportSkippedRow(file, line, "the row has fewer cells than the header");
            continue;
        }
        try {
            // The `Row` is a temporary and `HeadedRow` only refers to it, so `use` must not keep
            // what it is given.
            use(HeadedRow(*columns, Row(std::move(cells), line)));
        } catch (const ContentError& error) {
            reportSkippedRow(file, line, error.what());
        }
    }
    return columns.value_or(ColumnNames());
}
