// The base of modal popups: it dims its parent, keeps every touch from it, and slides in and out.
// A subclass calls `PopupBase::init` from its own and adds its content to itself. Shown only once.
#pragma once

#include <functional>

#include "engine/ColorLayer.h"

class PopupBase : public Node {
public:
    // Binds the popup to `parent`, or to the running scene when that is null. Without a size it
    // takes two thirds of the parent's.
    void init(Node* parent);
    void init(Node* parent, Size size);

    // The popup always goes into the parent that it is bound to, whatever node is named here.
    virtual void show(Node* node, bool animated);
    // Blocks touches at once, and appears after the delay.
    virtual void show(Node* node, bool animated, Seconds delay);
    virtual void show(Node* node, bool animated, std::function<void()> dismissAction);

    void dismiss(bool animated);
    void close() { dismiss(true); }
    // For an owner that listens to the back key: the popup does not.
    void backKeyPressed() { dismiss(true); }
    bool isShown() const { return isShown_; }
    // The layer that dims the parent while the popup is up.
    const Node* dimming() const { return dimLayer_; }

    void setAllowDismissByTouchingOutside(bool allow);

    bool fromTop = false;
    // In the parent, for the popup and its dimming alike.
    int z = 0;
    // Runs right after the popup has slid in.
    Action afterShowAction;

private:
    void attach();
    void slideIn();
    void leave();
    Vec2 wayOut() const;
    bool isOutside(const Touch& touch) const { return !worldBox().contains(touch.location); }

    Weak<Node> boundParent_;
    Ref<Node> blocker_;
    ColorLayer* dimLayer_ = nullptr;
    std::function<void()> dismissAction_;
    Listening outsideListening_;
    bool allowsDismissByTouchingOutside_ = false;
    bool isShown_ = false;
};
