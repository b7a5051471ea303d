// A move handler that cuts each move into even steps, so that a fast finger skips nothing.
#pragma once

#include <functional>

#include "engine/Listener.h"

namespace zavedorovu {

class TouchEventRepeater {
public:
    using Handler = std::function<void(const Touch&)>;

    TouchEventRepeater(Handler handler, int steps) : handler_(std::move(handler)), steps_(steps) {}

    // Hands on a made-up touch for every step but the last, and then the real one.
    void operator()(const Touch& touch) const {
        Touch between{touch.id, touch.previous, touch.previous, touch.previous};
        for (int step = 1; step < steps_; ++step) {
            between.previous = between.location;
            between.location = touch.previous.lerp(touch.location, float(step) / steps_);
            handler_(between);
        }
        handler_(touch);
    }

private:
    Handler handler_;
    int steps_;
};

}  // namespace zavedorovu
