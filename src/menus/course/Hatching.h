// The hatching of a room's egg: it rises to the middle of the screen, cracks in a glow, and the
// creature that comes out goes back to the room. It takes nine seconds.
#pragma once

#include <functional>

#include "menus/course/Room.h"

struct Hatching {
    float eggScale;       // in the middle of the screen
    float creatureScale;  // as it comes out
    bool cracks = true;
    std::function<void()> onReturned;
    std::function<void()> onFinished;
};

// `coop` holds the room and lies on `screen`, which is window-sized. The callbacks belong to
// `screen`, and are not called once that has gone.
void hatch(Room& room, Node& coop, Node& screen, const Hatching& hatching);
