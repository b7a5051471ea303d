// A node that can be turned over like a page, with all that its children show in the window.
#pragma once

#include "engine/Node.h"

class GridNode : public Node {
public:
    // From 0, lying flat, to 1, turned out of sight about the window's left edge.
    float turn() const { return turn_; }
    void setTurn(float turn) { turn_ = turn; }

    void beforePaint(Painter& painter) const override;
    void afterPaint(Painter& painter) const override;

private:
    float turn_ = 0;
};

// For a `GridNode`: lifts its lower right corner and rolls it away to the left, where it stays.
Action pageTurn(Seconds duration);
