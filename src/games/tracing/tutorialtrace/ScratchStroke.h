// The pictures of one stroke of a scratch path: a cover on top and a picture beneath it. While the
// stroke is traced the cover is scratched away where the finger has been; once it is done the
// picture beneath shows whole; until then only the cover shows.
#pragma once

#include <span>
#include <string>

#include "base/Chain.h"
#include "engine/ClippingNode.h"
#include "engine/Sprite.h"
#include "toolkit/ZaveDorovuDrawNode.h"
#include "tracing/TraceIndex.h"

namespace zavedorovu::tutorialtrace {

class ScratchStroke : public Node {
public:
    enum class State { Coming, Current, Passed };

    // A stroke without pictures, which nothing uses.
    void init() { init({}, {}, 0, 0, 0); }
    // Takes its size from the bottom picture; both pictures must exist.
    void init(const std::string& topImage, const std::string& bottomImage, int zOrderPassed,
              int zOrderCurrent, int zOrderComing);

    // In the stroke's own coordinates.
    void scratchCircle(Vec2 centre, float radius);
    void scratchSegments(std::span<const Vec2> points, float width);

    State state() const { return state_; }

    Sprite* bottomSprite = nullptr;
    ZaveDorovuDrawNode* scratchStencil = nullptr;
    ClippingNode* scratchClipper = nullptr;
    Sprite* topSprite = nullptr;

    Chain<tracefield::TraceString> traceString;
    Chain<tracefield::TraceIndex> strokeIndex;  // its own place in the path
    Chain<tracefield::TraceIndex> traceIndex;   // where the pen is

    int zOrderPassed = 0;
    int zOrderCurrent = 0;
    int zOrderComing = 0;

private:
    void showState(const tracefield::TraceIndex& current);

    State state_ = State::Coming;
};

}  // namespace zavedorovu::tutorialtrace
