/*
 * Copies the values of the chains to the sprite on entering and then every frame, so that a new
 * position or direction shows by the next frame at the latest.
 */
#include "tracing/TraceCursor.h"

#include "base/Angles.h"
#include "tracing/TraceFieldDepot.h"

namespace zavedorovu::tracefield {
namespace {

constexpr float kShortestDirection = 1e-9f;

}  // namespace

Ref<TraceCursor> TraceCursor::create() {
    return createWithFilename(TraceFieldDepot::cursorFilename());
}

Ref<TraceCursor> TraceCursor::createWithFilename(const std::string& file) {
    const Ref<TraceCursor> cursor = ::create<TraceCursor>();
    return cursor->initWithFilename(file) ? cursor : nullptr;
}

bool TraceCursor::initWithFilename(const std::string& file) {
    if (!setPicture(file)) return false;
    clearInternals();
    everyFrame([this](Seconds) { followChains(); });
    return true;
}

void TraceCursor::clearInternals() {
    // Takes effect at once, but the next frame hides the cursor again if it has no direction.
    Visible.callback = [this](bool visible) { setVisible(visible); };
}

void TraceCursor::followChains() {
    // A vector of no length has no angle to turn the picture to.
    if (Direction.value.length() < kShortestDirection) return setVisible(false);
    setPosition(Position.value);
    setScale(Pressed.value ? PressedScale.value : NormalScale.value);
    // The sprite's rotation runs against the angle's sense: a direction of (0, 1), at 90 degrees,
    // gives -90.
    setRotation(-degreesFromRadians(Direction.value.angle()));
    setVisible(Visible.value);
}

}  // namespace zavedorovu::tracefield
