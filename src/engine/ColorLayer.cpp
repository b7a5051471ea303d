/*
 * Fills the content rectangle as it stands at each paint, so a later change of size needs no
 * further call.
 */
#include "engine/ColorLayer.h"

#include "engine/Painter.h"

Ref<ColorLayer> ColorLayer::create(Color color) {
    return ::create<ColorLayer>(color);
}

Ref<ColorLayer> ColorLayer::create(Color color, Size size) {
    const auto layer = create(color);
    layer->setContentSize(size);
    return layer;
}

ColorLayer::ColorLayer(Color color) {
    setColor(color);
    Node::setOpacity(color.a);
}

void ColorLayer::paint(Painter& painter) const {
    painter.fillRect(*this, {{}, contentSize()});
}
