// The outdoors behind the title and the game board: sky, drifting clouds, mountain and grass. It
// places itself at the bottom of the window, and grows to the width of a wide one.
#pragma once

#include "engine/Node.h"

// A cluster of leaves that hangs into a top corner of an area.
struct Leaves {
    const char* picture;
    Vec2 anchor;
    float height;

    Vec2 positionIn(Size area) const { return {area.width * anchor.x, area.height - height}; }
    Placement placementIn(Size area) const { return {.at = positionIn(area), .anchor = anchor}; }
};

class Scenery : public Node {
public:
    static constexpr Size kSize{2560, 1800};
    static constexpr Leaves kLeftLeaves{"MainScene/main_leaves_left.png", Anchor::BottomLeft, 474};
    static constexpr Leaves kRightLeaves{"MainScene/main_leaves_right.png", Anchor::BottomRight,
                                         382};
    // The z-order, in `ground()`, of what stands behind the grass. All else is in front of it.
    static constexpr int kBehindGrass = -1;

    void init();

    // Twice as high as the scenery.
    Node& sky() const { return *sky_; }
    Node& ground() const { return *ground_; }
    // Adds an empty node that stands on the middle of the bottom edge.
    Node* addArea(Size size);

private:
    void addSky();
    void addGround();

    Node* sky_ = nullptr;
    Node* ground_ = nullptr;
};
