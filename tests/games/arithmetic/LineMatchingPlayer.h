// The gestures of line matching, for its player and its tests.
#pragma once

#include "games/arithmetic/linematching/LineMatchingScene.h"
#include "rig/Rig.h"

namespace linematching_player {

struct Line {
    Sprite* from;
    Sprite* to;
};

// Until a line may be drawn.
LineMatchingScene& waitForBoard(Rig& rig);
// The lines that join the board's groups, whether drawn or not.
std::vector<Line> rightLines(const LineMatchingScene& game);
void draw(Rig& rig, const Line& line);

}  // namespace linematching_player
