// One bulb string of the multiplication board: a hook and a chain of lamps, as many as the
// multiplicand, that the child drags from the right onto the glowing guide of the next column.
// It snaps as soon as its middle enters the guide, and flies home when it is let go elsewhere.
#pragma once

#include <functional>

#include "engine/Node.h"
#include "engine/Sprite.h"
#include "toolkit/touch/Draggable.h"

class MultiplicationBoardPiece : public Node {
public:
    void init();

    // Builds the lamps of string `index` (from 1) of a board of `count` rows.
    void setTexture(int count, int index);
    // Raises or lowers the lamps; raising runs `onPicked`.
    void setPicked(bool picked);
    // Hangs the string on its target and runs `onSnapped`.
    void snapTarget();
    // Sends the string home and runs `onLaid` at once.
    void layTarget();
    void setLightOff();

    // A lamp lights after `delay`, stays lit for `litFor` and goes out again. `onLit` plays its
    // sound. Runs on the lamp, so it ends when the string is taken away.
    void flashLamp(int lamp, Seconds delay, Seconds litFor, std::function<void()> onLit);
    // The running total on the plate under the last lamp.
    void showNumber(int number, bool shown);
    void hideNumberBack();
    void hideNumber();
    Vec2 numberPosition() const;  // where the total stands, in the parent's coordinates

    bool isSnapped() const { return _snapped; }
    bool isPicked() const { return _picked; }
    bool isTouchable() const { return _touchable; }
    void setTouchable(bool touchable) { _touchable = touchable; }
    void setHome(Vec2 home);
    // The string's size while it waits at home; picked up or hung, it has its own.
    void setHomeScale(float scale);
    Vec2 home() const { return _home; }
    Node* target() const { return _target; }
    void setTarget(Node* target) { _target = target; }
    // Whether the scene shows the guide that the string may snap to now.
    std::function<bool()> isTargetShown;
    // How far the string may be carried, in its parent's space.
    Rect confinement;

    std::function<void()> onPicked;
    std::function<void()> onSnapped;
    std::function<void()> onLaid;
    // A touch that the system took away: the string is back home, and nothing else happened.
    std::function<void()> onCancelled;

private:
    bool isOverTarget() const;
    Vec2 confined(Vec2 wanted) const;
    void placeContainers(Vec2 lamps, Vec2 shadows);

    Node* _bulbsNode = nullptr;
    Node* _lightsNode = nullptr;
    Node* _shadowsNode = nullptr;
    Draggable* drag_ = nullptr;
    Vec2 _home;
    Node* _target = nullptr;
    bool _snapped = false;
    bool _picked = false;
    bool _touchable = false;
    int lampCount_ = 0;
    float homeScale_ = 1;
};
