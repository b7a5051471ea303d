/*
 * Each function gives a node a set of touch handlers, in which the result of `began` says whether
 * the node claims the touch.
 */
#include "toolkit/touch/Listeners.h"

#include "base/Notify.h"

void swallowAllTouches(Node& node) {
    node.listen({.began = [](const Touch&) { return true; }});
}

void listenToTouchDown(Node& node, std::function<void()> onTouchDown) {
    node.listen({.began = [&node, onTouchDown = std::move(onTouchDown)](const Touch& touch) {
        if (!node.contains(touch.location)) return false;
        notify(onTouchDown);
        return true;
    }});
}

void listenToPresses(Node& node, PressRules rules) {
    // Serves new touches and moves alike. While touches are not taken it leaves the look as it is.
    const auto follow = [&node, rules](const Touch& touch) {
        if (!rules.takesTouches()) return false;
        const bool isInside = node.contains(touch.location);
        rules.showPressed(isInside);
        return isInside;
    };
    const auto begin = [rules, follow](const Touch& touch) {
        return (!rules.mayBegin || rules.mayBegin()) && follow(touch);
    };
    const auto lift = [&node, rules](const Touch& touch) {
        // The look is reset even when the click is refused, and before `onClick` runs.
        rules.showPressed(false);
        if (rules.takesTouches() && node.contains(touch.location)) rules.onClick();
    };
    node.listen({.began = begin,
                 .moved = follow,
                 .ended = lift,
                 .cancelled = [rules](const Touch&) { rules.showPressed(false); },
                 .oneFinger = true});
}

Vec2 dragStep(const Node& parent, const Touch& touch) {
    // Subtracting two converted points cancels the parent's offset but keeps its scale: in a
    // parent scaled by 2, a finger's move of 10 is a step of 5.
    return parent.toLocal(touch.location) - parent.toLocal(touch.previous);
}
