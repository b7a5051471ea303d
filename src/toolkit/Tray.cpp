#include "toolkit/Tray.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include "base/Random.h"
#include "engine/Node.h"

namespace {

constexpr int kScaleSteps = 14;  // halvings of the interval in which the best scale lies

struct TrayRow {
    std::vector<size_t> pieces;
    float width = 0;
    float height = 0;
};

struct AreaRows {
    size_t area = 0;
    std::vector<TrayRow> rows;
};

float blockHeight(const std::vector<TrayRow>& rows, float gap) {
    float height = 0;
    for (const TrayRow& row : rows) height += row.height;
    return height + gap * float(rows.size() > 0 ? rows.size() - 1 : 0);
}

// Puts the piece at the end of the last row, or in a row of its own below, when the area has
// room for it there.
bool addToRows(std::vector<TrayRow>& rows, size_t piece, Size size, Size room, float gap) {
    if (size.width > room.width) return false;
    const bool opensRow = rows.empty() || rows.back().width + gap + size.width > room.width;
    const float rowsAbove = opensRow ? blockHeight(rows, gap) + (rows.empty() ? 0 : gap)
                                     : blockHeight(rows, gap) - rows.back().height;
    const float rowHeight = opensRow ? size.height : std::max(rows.back().height, size.height);
    if (rowsAbove + rowHeight > room.height) return false;
    if (opensRow) rows.push_back({.width = -gap});
    rows.back().pieces.push_back(piece);
    rows.back().width += gap + size.width;
    rows.back().height = rowHeight;
    return true;
}

// The rows of each area, or nothing when the pieces do not fit at this scale. A piece that an
// area has no room for is left to the next, and those after it still try this one.
std::optional<std::vector<AreaRows>> fill(const std::vector<Size>& sizes,
                                          const std::vector<Rect>& areas, float scale, float gap) {
    std::vector<AreaRows> filled;
    std::vector<size_t> waiting(sizes.size());
    std::iota(waiting.begin(), waiting.end(), 0);
    for (size_t area = 0; area < areas.size() && !waiting.empty(); ++area) {
        AreaRows block{.area = area};
        std::vector<size_t> left;
        for (const size_t piece : waiting) {
            const Size size = sizes[piece] * scale;
            if (!addToRows(block.rows, piece, size, areas[area].size, gap)) left.push_back(piece);
        }
        waiting = std::move(left);
        if (!block.rows.empty()) filled.push_back(std::move(block));
    }
    if (!waiting.empty()) return std::nullopt;
    return filled;
}

// The gap between the rows of an area: `gap`, or as much more, up to `mostRowGap`, as the area's
// height leaves.
float rowGapIn(const Rect& room, const std::vector<TrayRow>& rows, const TrayOptions& options) {
    if (rows.size() < 2 || options.mostRowGap <= options.gap) return options.gap;
    const float spare = room.size.height - blockHeight(rows, options.gap);
    return std::min(options.mostRowGap, options.gap + spare / float(rows.size() - 1));
}

std::vector<Vec2> middlesOf(const std::vector<Size>& sizes, const std::vector<Rect>& areas,
                            const std::vector<AreaRows>& filled, float scale,
                            const TrayOptions& options) {
    std::vector<Vec2> middles(sizes.size());
    for (const AreaRows& rows : filled) {
        const Rect room = areas[rows.area];
        const float rowGap = rowGapIn(room, rows.rows, options);
        float top = room.midY() + blockHeight(rows.rows, rowGap) / 2;
        for (const TrayRow& row : rows.rows) {
            float left = room.midX() - row.width / 2;
            for (const size_t piece : row.pieces) {
                const Size size = sizes[piece] * scale;
                middles[piece] = {left + size.width / 2, top - row.height / 2};
                left += size.width + options.gap;
            }
            top -= row.height + rowGap;
        }
    }
    return middles;
}

}  // namespace

TrayLayout layOutTray(const std::vector<Size>& sizes, const std::vector<Rect>& areas,
                      const TrayOptions& options) {
    const float gap = options.gap;
    if (auto filled = fill(sizes, areas, 1, gap)) {
        return {.scale = 1, .middles = middlesOf(sizes, areas, *filled, 1, options)};
    }
    float fitting = options.smallest;
    float overflowing = 1;
    for (int step = 0; step < kScaleSteps; ++step) {
        const float scale = (fitting + overflowing) / 2;
        (fill(sizes, areas, scale, gap) ? fitting : overflowing) = scale;
    }
    if (auto filled = fill(sizes, areas, fitting, gap)) {
        return {.scale = fitting, .middles = middlesOf(sizes, areas, *filled, fitting, options)};
    }
    // Too many for the room: every piece in the middle of the first area, which at least keeps
    // them on the screen.
    TrayLayout crowded{.scale = options.smallest, .fits = false};
    const Vec2 middle = areas.empty() ? Vec2() : areas.front().middle();
    crowded.middles.assign(sizes.size(), middle);
    return crowded;
}

std::vector<std::size_t> shuffledTurns(std::size_t count) {
    std::vector<std::size_t> turns(count);
    std::iota(turns.begin(), turns.end(), 0);
    zavedorovu::Random::shuffle(turns);
    return turns;
}

void WaitingSize::grow(Node& piece) const {
    if (piece.scale() == placeScale_ || !piece.parent()) return;
    const auto middle = [&piece] {
        return piece.parent()->toLocal(piece.toWorld(piece.contentSize().middle()));
    };
    const Vec2 before = middle();
    piece.setScale(placeScale_);
    piece.setPosition(piece.position() + before - middle());
}

void WaitingSize::restore(Node& piece) const {
    piece.setScale(scale_);
}
