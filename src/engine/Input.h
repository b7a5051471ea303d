// Takes touches, keys and typed text from the window or the test rig and hands them to listeners:
// first those with a fixed priority, then those of the nodes, from the topmost node down.
// While the overlay shows a dialog, nothing else hears new input.
#pragma once

#include <map>
#include <string>

#include "engine/Listener.h"

class Node;

// What the keyboard types into.
class TextReceiver {
public:
    virtual void insertText(const std::string& text) = 0;
    virtual void editKey(Key key) = 0;
    // Also called when another receiver takes the keyboard.
    virtual void stopEditing() = 0;

protected:
    ~TextReceiver() = default;
};

class Input {
public:
    // Locations are in world coordinates. The mouse is finger 0.
    void touch(TouchPhase phase, int finger, Vec2 location);
    void cancelTouch(int finger);
    void cancelAllTouches();
    void keyDown(Key key);
    void keyUp(Key key);
    void typeText(const std::string& text);

    // Ahead of all nodes, lower priorities first, until it is removed.
    Listening listenFirst(int priority, TouchListener listener);

    // A flag, not a count; every scene change switches it on again. A finger that is lifted while
    // it is off is reported as cancelled afterwards, so that nothing is left held.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    void setTextReceiver(TextReceiver* receiver);
    TextReceiver* textReceiver() const { return textReceiver_; }

    // The stage calls this once a frame.
    void cancelLostTouches();

private:
    friend class Listening;
    using Entries = std::vector<std::shared_ptr<Registration>>;

    struct Finger {
        Touch touch;
        Entries followers;
        bool isOnDialog = false;
    };

    void dispatch(TouchPhase phase, int finger, Vec2 location);
    bool takesInput() const;
    bool takesTyping() const;
    Entries entriesInOrder() const;
    void begin(int finger, Vec2 location);
    bool followsAFinger(const std::shared_ptr<Registration>& entry) const;
    void deliver(TouchPhase phase, const Finger& finger);
    void deliverKey(Key key, std::function<void(Key)> KeyListener::*handler);

    Entries fixed_;
    std::map<int, Finger> fingers_;
    std::vector<Finger> lost_;
    TextReceiver* textReceiver_ = nullptr;
    bool enabled_ = true;
};

Input& input();
