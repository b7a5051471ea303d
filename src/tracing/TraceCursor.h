// The marker that sits where the pen is, with its picture's x axis along the stroke. It is driven
// only through its chains.
#pragma once

#include <string>

#include "base/Chain.h"
#include "engine/Sprite.h"

namespace zavedorovu::tracefield {

class TraceCursor : public Sprite {
public:
    // Null when the picture is missing.
    static Ref<TraceCursor> create();
    static Ref<TraceCursor> createWithFilename(const std::string& file);

    bool initWithFilename(const std::string& file);

    Chain<bool> Visible;
    Chain<Vec2> Position;
    Chain<Vec2> Direction;  // without one the cursor hides
    Chain<bool> Pressed;
    Chain<float> NormalScale;
    Chain<float> PressedScale;

protected:
    void onEnter() override { followChains(); }

private:
    void clearInternals();
    void followChains();
};

}  // namespace zavedorovu::tracefield
