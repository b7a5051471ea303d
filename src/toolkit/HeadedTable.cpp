#include "toolkit/HeadedTable.h"

#include <fmt/format.h>

#include <optional>

#include "base/ContentError.h"
#include "base/MMUtil.h"

namespace {

constexpr char kComment = '#';

bool isComment(const TableRow& cells) {
    return !cells.empty() && cells.front().starts_with(kComment);
}

// A "#" line right before the first line of data is the header written as a comment.
bool isCommentedHeader(const Table& rows, std::size_t index) {
    return index + 1 < rows.size() && !rows[index + 1].empty() && !isComment(rows[index + 1]);
}

ColumnNames namesOf(const TableRow& cells) {
    ColumnNames columns;
    for (int column = 0; column < int(cells.size()); ++column) columns[cells[column]] = column;
    return columns;
}

}  // namespace

std::string HeadedRow::cell(std::string_view name) const {
    auto found = columns_.find(name);
    if (found == columns_.end()) {
        if (absent_ == AbsentColumn::Empty) return {};
        found = columns_.emplace(std::string(name), 0).first;
    }
    return row_.asWrittenOr(found->second);
}

int HeadedRow::number(std::string_view name) const {
    return row_.number(columnOf(name));
}

int HeadedRow::columnOf(std::string_view name) const {
    const auto found = columns_.find(name);
    if (found == columns_.end()) throw ContentError("the header has no column \"{}\"", name);
    return found->second;
}

ColumnNames forEachHeadedRow(std::string_view file, std::string_view text,
                             const std::vector<std::string>& required,
                             const std::function<void(const HeadedRow&)>& use,
                             AbsentColumn absent) {
    Table rows = MMUtil::ParseTSV(text);
    std::optional<ColumnNames> columns;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        TableRow& cells = rows[index];
        const int line = int(index) + 1;
        if (cells.empty()) continue;
        if (isComment(cells)) {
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
        if (cells.size() < columns->size()) {
            reportSkippedRow(file, line, "the row has fewer cells than the header");
            continue;
        }
        try {
            use(HeadedRow(*columns, Row(std::move(cells), line), absent));
        } catch (const ContentError& error) {
            reportSkippedRow(file, line, error.what());
        }
    }
    return columns.value_or(ColumnNames());
}
