// Lays out the pieces that wait to be placed in the free parts of the screen, so that none hides
// another or the board: in rows from the top of each free area, each row and the whole block
// centred in it. Pieces that do not all fit at their own size all wait smaller, at the largest
// scale at which they do.
//
//     const TrayLayout tray = layOutTray(sizes, {beside}, {.gap = 30});
//     for (size_t i = 0; i < pieces.size(); ++i) pieces[i]->wait(tray.scale, tray.middles[i]);
#pragma once

#include <vector>

#include "base/Geometry.h"

class Node;

struct TrayOptions {
    float gap = 0;           // between pieces, and between rows
    float smallest = 0.25f;  // the scale below which pieces are no longer shown smaller
};

struct TrayLayout {
    float scale = 1;
    std::vector<Vec2> middles;  // of each piece at `scale`, in the order of the sizes
    bool fits = true;           // false when even the smallest scale overflows: then rows overlap
};

// The areas are filled in turn; the sizes are those of the pieces at their own size.
TrayLayout layOutTray(const std::vector<Size>& sizes, const std::vector<Rect>& areas,
                      const TrayOptions& options = {});
