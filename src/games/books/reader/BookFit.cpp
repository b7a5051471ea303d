#include "games/books/reader/BookFit.h"

namespace {

constexpr float kScaleStep = 0.005f;
constexpr float kLeastScale = 0.5f;
// Of the room between the book and the window's upper and lower edges.
constexpr int kRaiseSteps = 20;

Rect placed(const Rect& area, const BookPlacement& placement, Size pageSize) {
    const Vec2 fromMiddle = area.origin - pageSize.middle();
    return {placement.at + fromMiddle * placement.scale, area.size * placement.scale};
}

Rect inset(const Rect& area, float margin) {
    return {area.origin + Vec2{margin, margin}, area.size - Size{2 * margin, 2 * margin}};
}

bool contains(const Rect& outer, const Rect& inner) {
    return inner.minX() >= outer.minX() && inner.maxX() <= outer.maxX() &&
           inner.minY() >= outer.minY() && inner.maxY() <= outer.maxY();
}

bool fits(const BookMeasures& book, const Table& table, const BookPlacement& placement) {
    const Rect window{{}, table.window};
    const Rect board = placed(book.book, placement, book.pageSize);
    // Upwards and downwards the boards may reach the edges, as the table's own do.
    if (board.minX() < table.margin || board.maxX() > window.maxX() - table.margin) return false;
    if (board.minY() < 0 || board.maxY() > window.maxY()) return false;
    const Rect readable = inset(window, table.margin);
    for (const Rect& print : book.prints) {
        const Rect onTable = placed(print, placement, book.pageSize);
        if (!contains(readable, onTable)) return false;
        for (const Rect& cover : table.covers) {
            if (inset(cover, -table.margin).intersects(onTable)) return false;
        }
    }
    return true;
}

}  // namespace

BookPlacement placeBook(const BookMeasures& book, const Table& table) {
    const Vec2 middle = table.window.middle();
    // The book's own middle, rather than the page's, lies in the middle of the window.
    const Vec2 offCentre = book.book.middle() - book.pageSize.middle();
    BookPlacement placement;
    for (float scale = 1; scale >= kLeastScale; scale -= kScaleStep) {
        const float room = (table.window.height - book.book.size.height * scale) / 2;
        // Level first, then a little lower or higher, lower first.
        for (int step = 0; step <= 2 * kRaiseSteps; ++step) {
            const int raise = (step + 1) / 2 * (step % 2 ? -1 : 1);
            const float shift = room > 0 ? room * float(raise) / kRaiseSteps : 0;
            placement = {scale, middle - offCentre * scale + Vec2{0, shift}};
            if (fits(book, table, placement)) return placement;
            if (room <= 0) break;
        }
    }
    return {kLeastScale, middle - offCentre * kLeastScale};
}
