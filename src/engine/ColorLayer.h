// A layer filled with one colour, whose alpha becomes the layer's opacity. It is window-sized
// unless given a size, and placed by its lower-left corner until `setPlacedByCorner(false)`.
#pragma once

#include "engine/Scene.h"

class ColorLayer : public Layer {
public:
    static Ref<ColorLayer> create(Color color);
    static Ref<ColorLayer> create(Color color, Size size);

    explicit ColorLayer(Color color = Color::Clear);

    void paint(Painter& painter) const override;
};
