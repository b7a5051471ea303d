// A clipping window on a larger area, `inner()`, which a finger slides. Add the content to that.
#pragma once

#include "engine/ui/Layout.h"

namespace ui {

class ScrollView : public Layout {
public:
    ScrollView();

    Node& inner() const { return *inner_; }
    // Shows the area's top-left corner. The area is never smaller than the view.
    void setInnerSize(Size size);
    void setContentSize(Size size) override;
    void setShowsScrollBar(bool shows) { showsScrollBar_ = shows; }
    // Stops at the area's edges; setting the inner node's position does not.
    void scrollBy(Vec2 offset);
    // Once the finger leaves it, a view with a pitch comes to rest with its area's top a whole
    // number of pitches above its own, so that a list of rows that far apart shows none cut in two
    // when the view is as tall as a whole number of them. Without one, 0, it stays where it was
    // left.
    void setRestPitch(float pitch) { restPitch_ = pitch; }

    void afterPaint(Painter& painter) const override;

protected:
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;
    void childTouched(Widget& child, TouchPhase phase, const Touch& touch) override;

private:
    void follow(const Touch& touch);
    void comeToRest();

    Ref<Node> inner_;
    bool showsScrollBar_ = true;
    bool childTouchScrolls_ = false;
    float restPitch_ = 0;
};

}  // namespace ui
