#include "menus/choosers/LevelGrid.h"

#include <optional>

#include "base/MavoUtil.h"

namespace {

using Group = std::vector<int>;

// Which kind of level a level is, and which others of its kind it goes with.
struct Relation {
    std::string kind;
    std::string group;
};

Relation relationOf(const std::string& level, int place) {
    const auto parts = MavoUtil::split(level, '_');
    if (parts.size() < 2) return {"", std::to_string(place)};
    if (parts[0] == "specialtest" || parts[0] == "fishtest") {
        return {parts[0], parts.size() > 2 ? parts[1] : std::to_string(place)};
    }
    return {"numbered", parts[1]};
}

// The runs of levels of one kind, each in its runs of related levels.
std::vector<std::vector<Group>> kindsOf(const std::vector<std::string>& levels) {
    std::vector<std::vector<Group>> kinds;
    std::optional<Relation> last;
    for (int place = 0; place < int(levels.size()); ++place) {
        const Relation relation = relationOf(levels[place], place);
        if (!last || relation.kind != last->kind) {
            kinds.emplace_back();
        }
        if (!last || relation.kind != last->kind || relation.group != last->group) {
            kinds.back().emplace_back();
        }
        kinds.back().back().push_back(place);
        last = relation;
    }
    return kinds;
}

int keysOf(const std::vector<Group>& groups) {
    int keys = 0;
    for (const Group& group : groups) keys += int(group.size());
    return keys;
}

// The groups in `rows` rows whose lengths differ by at most one, the longer first, if the groups
// can be shared out so.
std::optional<std::vector<LevelRow>> sharedEvenly(const std::vector<Group>& groups, int rows) {
    const int keys = keysOf(groups);
    std::vector<LevelRow> shared;
    auto next = groups.begin();
    for (int row = 0; row < rows; ++row) {
        const int length = keys / rows + (row < keys % rows ? 1 : 0);
        LevelRow& filled = shared.emplace_back();
        while (next != groups.end() && filled.keys() + int(next->size()) <= length) {
            filled.groups.push_back(*next++);
        }
        if (filled.keys() != length) return std::nullopt;
    }
    return shared;
}

// A row to each group, and as few as hold it to one that is longer than a row.
std::vector<LevelRow> rowToEachGroup(const std::vector<Group>& groups, int columns) {
    std::vector<LevelRow> rows;
    for (const Group& group : groups) {
        const int length = int(group.size());
        const int parts = (length + columns - 1) / columns;
        for (int part = 0, start = 0; part < parts; ++part) {
            const int keys = length / parts + (part < length % parts ? 1 : 0);
            rows.push_back({{Group(group.begin() + start, group.begin() + start + keys)}});
            start += keys;
        }
    }
    return rows;
}

std::vector<LevelRow> rowsOfKind(const std::vector<Group>& groups, int columns) {
    const int keys = keysOf(groups);
    for (int rows = (keys + columns - 1) / columns; rows <= int(groups.size()); ++rows) {
        if (auto shared = sharedEvenly(groups, rows)) return *shared;
    }
    return rowToEachGroup(groups, columns);
}

}  // namespace

int LevelRow::keys() const {
    return keysOf(groups);
}

std::vector<LevelRow> levelRows(const std::vector<std::string>& levels, int columns) {
    std::vector<LevelRow> rows;
    for (const std::vector<Group>& kind : kindsOf(levels)) {
        for (LevelRow& row : rowsOfKind(kind, std::max(1, columns))) rows.push_back(std::move(row));
    }
    return rows;
}
