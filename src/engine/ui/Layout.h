// A container widget, anchored at its lower-left corner, that can clip its children: their
// pictures and the touches that reach them.
#pragma once

#include "engine/ui/Widget.h"

namespace ui {

class Layout : public Widget {
public:
    Layout();

    bool clips() const { return clips_; }
    void setClips(bool clips) { clips_ = clips; }

    void beforePaint(Painter& painter) const override;
    void afterPaint(Painter& painter) const override;

private:
    bool clips_ = false;
};

// Whether a clipping layout above `node` cuts the point off.
bool isClippedAway(const Node& node, Vec2 world);

}  // namespace ui
