// A node that can be turned over like a page, with all that its children show in the window.
#pragma once

#include "engine/Node.h"

class GridNode : public Node {
public:
    // From 0, lying flat, to 1, turned out of sight about the window's left edge.
    float turn() const { return turn_; }
    void setTurn(float turn) { turn_ = turn; }
    // Whether the page rolls up about its own left edge, as the sheet of a pad, rather than
    // turning over about the window's: what it shows then never leaves its own height.
    void setRollsUpWithin(bool within) { rollsUpWithin_ = within; }

    void beforePaint(Painter& painter) const override;
    void afterPaint(Painter& painter) const override;

private:
    float turn_ = 0;
    bool rollsUpWithin_ = false;
};

// For a `GridNode`: lifts its lower right corner and rolls it away to the left, where it stays.
Action pageTurn(Seconds duration);
