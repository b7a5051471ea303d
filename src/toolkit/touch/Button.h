// A button whose listeners are also told which button it is, and of the touch.
#pragma once

#include <functional>

#include "engine/ui/Button.h"

namespace zavedorovu {

class Button : public ui::Button {
public:
    using TouchEventListener = std::function<void(Button&, TouchPhase, const Touch&)>;
    using ClickEventListener = std::function<void(Button&, const Touch&)>;

    // Null when a normal picture is named and missing.
    static Ref<Button> create(std::string_view normal = {}, std::string_view pressed = {},
                              std::string_view disabled = {});

    // The button holds one of each. They run after the handlers of the plain widget.
    void addTouchEventListener(TouchEventListener listener) { onTouch_ = std::move(listener); }
    void addClickEventListener(ClickEventListener listener) { onClick_ = std::move(listener); }

protected:
    virtual void pushDownEvent(const Touch& touch) { report(TouchPhase::Began, touch); }
    virtual void moveEvent(const Touch& touch) { report(TouchPhase::Moved, touch); }
    virtual void releaseUpEvent(const Touch& touch);
    virtual void cancelUpEvent(const Touch& touch) { report(TouchPhase::Cancelled, touch); }

    void raise(TouchPhase phase, const Touch& touch) override;

private:
    void report(TouchPhase phase, const Touch& touch);

    TouchEventListener onTouch_;
    ClickEventListener onClick_;
};

}  // namespace zavedorovu

namespace ButtonUtility {

// For a touch handler: the button springs up under the finger and back when it is let go.
void scaledButtonListener(Node& sender, TouchPhase phase);

}  // namespace ButtonUtility
