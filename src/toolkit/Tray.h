// Lays out the pieces that wait to be placed in the free parts of the screen, so that none hides
// another or the board: in rows from the top of each free area, each row and the whole block
// centred in it. Pieces that do not all fit at their own size all wait smaller, at the largest
// scale at which they do.
//
//     const TrayLayout tray = layOutTray(sizes, {beside}, {.gap = 30});
//     for (size_t i = 0; i < pieces.size(); ++i) pieces[i]->wait(tray.scale, tray.middles[i]);
#pragma once

#include <cstddef>
#include <vector>

#include "base/Geometry.h"

class Node;

struct TrayOptions {
    float gap = 0;           // between pieces, and between rows
    float smallest = 0.25f;  // the scale below which pieces are no longer shown smaller
    // Where the rows leave room above and below them, they stand further apart, up to this gap,
    // rather than as one block in the middle of the area: rows as wide as the area, a gap apart,
    // read as one block. No more than `gap` by default.
    float mostRowGap = 0;
};

struct TrayLayout {
    float scale = 1;
    std::vector<Vec2> middles;  // of each piece at `scale`, in the order of the sizes
    bool fits = true;           // false when even the smallest scale overflows: then rows overlap
};

// The areas are filled in turn; the sizes are those of the pieces at their own size.
TrayLayout layOutTray(const std::vector<Size>& sizes, const std::vector<Rect>& areas,
                      const TrayOptions& options = {});

// The order in which pieces take their places in a tray: a random one, each equally likely.
std::vector<std::size_t> shuffledTurns(std::size_t count);

// The size of a piece that waits in a tray: the tray's scale while it waits; taken up, the size of
// its place, grown around its middle under the finger; let go away from its place, it keeps that
// size; when its touch is cancelled and it goes back, the tray's scale again.
class WaitingSize {
public:
    float scale() const { return scale_; }
    // The piece is shown at `scale` by its caller, at once or in a move.
    void waitAt(float scale) { scale_ = scale; }
    // Where the places are drawn smaller than the pieces' own size: 1 by default.
    void setPlaceScale(float scale) { placeScale_ = scale; }
    float placeScale() const { return placeScale_; }
    void grow(Node& piece) const;
    void keep() { scale_ = placeScale_; }
    void restore(Node& piece) const;

private:
    float scale_ = 1;
    float placeScale_ = 1;
};
