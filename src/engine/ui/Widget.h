// A node that can be pressed: the base of buttons and the other controls, and by itself an
// invisible area that takes touches. It is anchored at its middle, and its opacity and colour
// cascade.
#pragma once

#include <functional>
#include <optional>

#include "engine/Node.h"

namespace ui {

class Widget : public Node {
public:
    // A finger that is lifted outside the widget counts as cancelled.
    using TouchHandler = std::function<void(TouchPhase)>;
    using ClickHandler = std::function<void()>;

    Widget();

    // Keeps the general `create<T>` within reach of subclasses.
    template <class T, class... Args>
    static Ref<T> create(Args&&... args) {
        return ::create<T>(std::forward<Args>(args)...);
    }

    // A widget holds one handler of each kind; on a click the touch handler runs first.
    void setOnTouch(TouchHandler handler) { onTouch_ = std::move(handler); }
    void setOnClick(ClickHandler handler) { onClick_ = std::move(handler); }

    // Off for a plain widget, on for controls.
    bool isTouchEnabled() const { return bool(listener_); }
    void setTouchEnabled(bool enabled);
    void setSwallowsTouches(bool swallows);

    // A disabled widget is not bright, and neither it nor the widgets in it take touches.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Only the look: a widget that is not bright still takes touches.
    bool isBright() const { return bright_; }
    void setBright(bool bright);
    // True while a finger that pressed the widget is on it.
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted);

    virtual bool hitTest(Vec2 world) const { return contains(world); }
    // The touch that pressed the widget last, as it stands now.
    const Touch& touch() const { return touch_; }

protected:
    // The four steps of a touch. Only one finger at a time gets this far.
    virtual bool touchBegan(const Touch& touch);
    virtual void touchMoved(const Touch& touch);
    virtual void touchEnded(const Touch& touch);
    virtual void touchCancelled(const Touch& touch);
    // What those steps report; the base runs the handlers.
    virtual void raise(TouchPhase phase, const Touch& touch);
    virtual void childTouched(Widget& child, TouchPhase phase, const Touch& touch);
    // Brightness or highlight has changed.
    virtual void refreshLook() {}

    bool accepts(Vec2 world) const;

private:
    bool isUsable() const;
    bool claim(const Touch& touch);
    void passOn(Widget& child, TouchPhase phase, const Touch& touch);

    TouchHandler onTouch_;
    ClickHandler onClick_;
    Listening listener_;
    Touch touch_;
    std::optional<int> finger_;
    bool swallows_ = true;
    bool enabled_ = true;
    bool bright_ = true;
    bool highlighted_ = false;
};

}  // namespace ui
