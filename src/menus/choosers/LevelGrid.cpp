/*
 * Shares a list of levels out in rows of keys, measures those rows and picks the sharing that best
 * suits a given room. Levels are cut into kinds and then into groups of places in the list; each
 * kind is laid out by itself, its groups in list order. `roomiestRows` tries this for row lengths
 * from kMostColumns down to 1 and weighs scale against evenness. Rows hold places and not names,
 * so they mean something only beside the list they came from.
 */
#include "menus/choosers/LevelGrid.h"

#include <algorithm>
#include <optional>

#include "base/MavoUtil.h"

namespace {

using Group = std::vector<int>;

// Which kind of level a level is, and which others of its kind it goes with.
struct Relation {
    std::string kind;
    std::string group;
};

// So "7" at place 6 gives {"", "6"} and "specialtest_2" there gives {"specialtest", "6"}: a place
// is unique, which makes such a level a group alone. "fishtest_2_1" gives {"fishtest", "2"}, and
// "quiz_3" gives {"numbered", "3"}.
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
        // Only the level before is compared, so a kind or group that comes back after another one
        // starts anew rather than joining its earlier run.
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
        // The first `keys % rows` rows take one key more: ten keys in three rows make 4, 3 and 3.
        const int length = keys / rows + (row < keys % rows ? 1 : 0);
        LevelRow& filled = shared.emplace_back();
        // Groups are taken in order and never split, so a row that misses its length ends the
        // attempt: three pairs in two rows want 3 and 3, but the first row stops at 2.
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
        // Rounded up: seven keys with three columns make parts of 3, 2 and 2.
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
    // Starts at the fewest rows that keep within `columns` and stops at as many rows as there are
    // groups, beyond which a row would have none. Three pairs with four columns fail at 2 rows and
    // stand at 3.
    for (int rows = (keys + columns - 1) / columns; rows <= int(groups.size()); ++rows) {
        if (auto shared = sharedEvenly(groups, rows)) return *shared;
    }
    return rowToEachGroup(groups, columns);
}

// How many kinds fall into rows of unlike lengths, as ten plain levels in rows of four, three and
// three.
int unevenKinds(const std::vector<std::string>& levels, int columns) {
    int uneven = 0;
    for (const std::vector<Group>& kind : kindsOf(levels)) {
        const std::vector<LevelRow> rows = rowsOfKind(kind, columns);
        const auto [shortest, longest] =
            std::ranges::minmax(rows, {}, [](const LevelRow& row) { return row.keys(); });
        if (shortest.keys() != longest.keys()) ++uneven;
    }
    return uneven;
}

}  // namespace

int LevelRow::keys() const {
    return keysOf(groups);
}

std::vector<LevelRow> levelRows(const std::vector<std::string>& levels, int columns) {
    std::vector<LevelRow> rows;
    for (const std::vector<Group>& kind : kindsOf(levels)) {
        // The lower bound of 1 keeps the divisions by `columns` from dividing by zero.
        for (LevelRow& row : rowsOfKind(kind, std::max(1, columns))) rows.push_back(std::move(row));
    }
    return rows;
}

bool isGapBetween(const std::vector<int>& left, const std::vector<int>& right) {
    return left.size() > 1 || right.size() > 1;
}

float widthOf(const LevelRow& row, float keyWidth) {
    const auto keys = float(row.keys());
    // The keys and the gaps between them: four keys of width 100 take 400 + 3 * 10 = 430, and as
    // two pairs 30 more.
    float width = keyWidth * (keys + (kColumnStep - 1) * (keys - 1));
    for (size_t group = 1; group < row.groups.size(); ++group) {
        if (isGapBetween(row.groups[group - 1], row.groups[group])) width += kGroupGap * keyWidth;
    }
    return width;
}

float widestOf(const std::vector<LevelRow>& rows, float keyWidth) {
    float widest = 0;
    for (const LevelRow& row : rows) widest = std::max(widest, widthOf(row, keyWidth));
    return widest;
}

Size extentOf(const std::vector<LevelRow>& rows, Size key) {
    return {widestOf(rows, key.width), key.height + kRowStep * key.height * float(rows.size() - 1)};
}

float scaleWithin(const std::vector<LevelRow>& rows, Size key, Size room, float largest) {
    const Size extent = extentOf(rows, key);
    return std::min(
        {largest, kGridFill * room.width / extent.width, kGridFill * room.height / extent.height});
}

std::vector<LevelRow> roomiestRows(const std::vector<std::string>& levels, Size key, Size room,
                                   float largest, float leastScale) {
    struct Way {
        std::vector<LevelRow> rows;
        float scale;
        int uneven;
    };
    std::vector<Way> ways;
    float bestScale = 0;
    for (int columns = kMostColumns; columns >= 1; --columns) {
        std::vector<LevelRow> rows = levelRows(levels, columns);
        const float scale = scaleWithin(rows, key, room, largest);
        bestScale = std::max(bestScale, scale);
        ways.push_back({std::move(rows), scale, unevenKinds(levels, columns)});
    }
    // The best scale itself passes this bound, so some way is always chosen. With a best of 1.0, a
    // `leastScale` of 0.5 gives 0.9, one of 0.95 gives 0.95, and one of 2 gives 1.0.
    const float least = std::max(kNearlyLargest * bestScale, std::min(leastScale, bestScale));
    const Way* chosen = nullptr;
    for (const Way& way : ways) {
        if (way.scale < least) continue;
        // On a full tie the earlier way stays, the one tried with more columns.
        if (!chosen || way.uneven < chosen->uneven ||
            (way.uneven == chosen->uneven && way.scale > chosen->scale)) {
            chosen = &way;
        }
    }
    return chosen->rows;
}
