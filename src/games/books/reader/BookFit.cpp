#include "games/books/reader/BookFit.h"

#include <algorithm>

namespace {

constexpr float kScaleStep = 0.005f;
constexpr float kLeastScale = 0.5f;
// Of the room between the book and the foot of its room.
constexpr int kLoweringSteps = 20;

Rect placed(const Rect& area, const BookPlacement& placement, Size pageSize) {
    const Vec2 fromMiddle = area.origin - pageSize.middle();
    return {placement.at + fromMiddle * placement.scale, area.size * placement.scale};
}

bool contains(const Rect& outer, const Rect& inner) {
    return inner.minX() >= outer.minX() && inner.maxX() <= outer.maxX() &&
           inner.minY() >= outer.minY() && inner.maxY() <= outer.maxY();
}

// The window less its margin, and less the dots and the margin below them: a book whose head
// reached the dots would show them lying across its edge.
Rect roomOf(const Table& table) {
    const Rect inner = Rect{{}, table.window}.grown(-table.margin);
    const float top =
        table.dots ? std::min(inner.maxY(), table.dots->minY() - table.margin) : inner.maxY();
    return {inner.origin, {inner.size.width, top - inner.minY()}};
}

bool clearOfPrints(const BookMeasures& book, const Table& table, const BookPlacement& placement,
                   const Rect& cover) {
    return std::ranges::none_of(book.prints, [&](const Rect& print) {
        return cover.grown(table.margin).intersects(placed(print, placement, book.pageSize));
    });
}

bool fits(const BookMeasures& book, const Table& table, const BookPlacement& placement) {
    const Rect room = roomOf(table);
    if (!contains(room, placed(book.book, placement, book.pageSize))) return false;
    return std::ranges::all_of(table.covers, [&](const Rect& cover) {
        return clearOfPrints(book, table, placement, cover);
    });
}

}  // namespace

BookPlacement placeBook(const BookMeasures& book, const Table& table) {
    const Rect room = roomOf(table);
    // The book's own middle, rather than the page's, lies in the middle of its room, across the
    // window's middle; then a little lower, where that keeps what it prints clear of the back
    // arrow at a larger size.
    const Vec2 offCentre = book.book.middle() - book.pageSize.middle();
    const auto placedAt = [&](float scale, float lowering) {
        const Vec2 middle{table.window.width / 2, room.midY() - lowering};
        return BookPlacement{scale, middle - offCentre * scale};
    };
    for (float scale = 1; scale >= kLeastScale; scale -= kScaleStep) {
        const float slack = (room.size.height - book.book.size.height * scale) / 2;
        for (int step = 0; step <= kLoweringSteps && slack >= 0; ++step) {
            const BookPlacement placement = placedAt(scale, slack * step / kLoweringSteps);
            if (fits(book, table, placement)) return placement;
        }
    }
    return placedAt(kLeastScale, 0);
}

Rect placeSideKey(const BookMeasures& book, const Table& table, const BookPlacement& placement,
                  const Rect& key) {
    const Rect board = placed(book.book, placement, book.pageSize);
    if (!key.intersects(board)) return key;
    Rect onBook = key;
    onBook.origin.x = key.midX() < board.midX() ? board.minX() + table.margin
                                                : board.maxX() - table.margin - key.size.width;
    return clearOfPrints(book, table, placement, onBook) ? onBook : key;
}
