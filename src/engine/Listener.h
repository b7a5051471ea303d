// Touches and keys, and the listeners through which a node hears of them:
//
//     listen({.began = [this](const Touch& touch) { return contains(touch.location); },
//             .ended = [this](const Touch&) { drop(); }});
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/Geometry.h"

// One finger, in world coordinates.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previous;
    Vec2 start;

    Vec2 delta() const { return location - previous; }
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };
enum class Key { Back, Enter, Backspace, Other };

// Follows fingers one by one. It is offered every touch, wherever it falls and even while its node
// is hidden, and hears the rest of those for which `began` answers true.
struct TouchListener {
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
    bool swallows = true;    // a claimed touch is not offered to the listeners beneath
    bool oneFinger = false;  // while it follows a finger it is offered no other
};

// Hears all fingers that no one-by-one listener has swallowed.
struct MultiTouchListener {
    std::function<void(TouchPhase, const std::vector<Touch>&)> touched;
};

struct KeyListener {
    std::function<void(Key)> pressed;
    std::function<void(Key)> released;
};

struct Registration;

// A handle on a registered listener. Dropping it leaves the listener in place, and it is harmless
// to use after the listener or its node has gone.
class Listening {
public:
    Listening() = default;
    explicit Listening(std::weak_ptr<Registration> entry) : entry_(std::move(entry)) {}

    explicit operator bool() const;
    // Takes effect at once, also in the middle of a dispatch.
    void remove();
    void setEnabled(bool enabled);
    void setSwallows(bool swallows);
    bool follows(int finger) const;

private:
    std::weak_ptr<Registration> entry_;
};
