// How large a book lies on the table, and where: as large as keeps the whole book inside the
// window's sides and below the dots, and what is printed on its pages clear of the arrows and the
// back arrow that lie over the screen. Plain measures, so that every layout can be tried at every
// window.
#pragma once

#include <optional>
#include <vector>

#include "base/Geometry.h"

struct BookMeasures {
    // The boards and paper of the book lying open, in a page's coordinates.
    Rect book;
    // The pictures and texts of all its pages, in a page's coordinates.
    std::vector<Rect> prints;
    Size pageSize;
};

struct Table {
    Size window;
    // What lies over the pages, in the window's coordinates.
    std::vector<Rect> covers;
    // The dots along the window's upper edge, which stand on the table above the book.
    std::optional<Rect> dots;
    // From the window's sides to the book and to a print, from the dots to the book, and from a
    // print to a cover.
    float margin = 0;
};

struct BookPlacement {
    float scale = 1;
    // Where the page's middle lies in the window.
    Vec2 at;
};

BookPlacement placeBook(const BookMeasures& book, const Table& table);

// Where a page arrow that stands at `key` by the window's side rests once the book lies at
// `placement`: there, where it stands on the table beside the book; else, rather than across the
// book's edge, wholly on the book, its outer side a margin inside that edge, where what the pages
// print stays a margin clear of it there; across the edge only where they leave no such room.
Rect placeSideKey(const BookMeasures& book, const Table& table, const BookPlacement& placement,
                  const Rect& key);
