// A speck of glitter in a beam of light.
#pragma once

#include "engine/Sprite.h"

class LightBall : public Node {
public:
    // Type 1 has a picture of its own; all other types share the second.
    void setup(int type) {
        type_ = type;
        setCascadeOpacity(true);
        addIfAny(Sprite::create(type == 1 ? "Common/Effects/daily_window_beam_glitter_1.png"
                                          : "Common/Effects/daily_window_beam_glitter_2.png"));
    }

    int type() const { return type_; }

private:
    int type_ = 0;
};
