#include "games/books/reader/BookFit.h"

#include <vector>

namespace {

constexpr float kScaleStep = 0.005f;
constexpr float kLeastScale = 0.5f;
// Of the room between the book and the window's edges.
constexpr int kShiftSteps = 20;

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
    // In the middle first, then a little lower or higher, lower first, then as much further to
    // the left or the right.
    const auto shifts = [](float room) {
        std::vector<float> shifts{0};
        for (int step = 1; room > 0 && step <= kShiftSteps; ++step) {
            for (const float side : {-1.0f, 1.0f})
                shifts.push_back(side * room * step / kShiftSteps);
        }
        return shifts;
    };
    for (float scale = 1; scale >= kLeastScale; scale -= kScaleStep) {
        const Size room = (table.window - book.book.size * scale) / 2;
        for (const float across : shifts(room.width - table.margin)) {
            for (const float down : shifts(room.height)) {
                const BookPlacement placement{scale,
                                              middle - offCentre * scale + Vec2{across, down}};
                if (fits(book, table, placement)) return placement;
            }
        }
    }
    return {kLeastScale, middle - offCentre * kLeastScale};
}
