// The vocabulary of choreography. Durations come first, and a lambda is a step like any other:
//
//     card->run(sequence(wait(1), easeOut(moveTo(0.2f, home), 3), [this] { onHome(); }));
#pragma once

#include <vector>

#include "base/Color.h"
#include "engine/Action.h"
#include "engine/Easing.h"

// Moves, jumps and curves that run together on one node add up.
Action moveTo(Seconds duration, Vec2 position);
Action moveBy(Seconds duration, Vec2 offset);
Action jumpTo(Seconds duration, Vec2 position, float height, int jumps = 1);
Action jumpBy(Seconds duration, Vec2 offset, float height, int jumps = 1);
Action bezierTo(Seconds duration, Vec2 control1, Vec2 control2, Vec2 position);

Action scaleTo(Seconds duration, float scale);
Action scaleTo(Seconds duration, float scaleX, float scaleY);
Action scaleBy(Seconds duration, float factor);
Action scaleBy(Seconds duration, float factorX, float factorY);
Action rotateTo(Seconds duration, float degrees);  // the shorter way round
Action rotateBy(Seconds duration, float degrees);
Action rotateTo(Seconds duration, Vec3 degrees);
Action rotateBy(Seconds duration, Vec3 degrees);
Action skewTo(Seconds duration, Vec2 degrees);

Action fadeTo(Seconds duration, int opacity);
Action fadeIn(Seconds duration);
Action fadeOut(Seconds duration);
Action tintTo(Seconds duration, Color color);
Action blink(Seconds duration, int times);

// Calls back in every frame with a value on its way from `from` to `to`.
Action tween(Seconds duration, float from, float to, std::function<void(float)> onValue);

// A template, so that `wait(0)` cannot mean the C library's function of that name.
Action pauseFor(Seconds duration);
Action wait(Number auto duration) {
    return pauseFor(Seconds(duration));
}

// These take no time.
Action place(Vec2 position);
Action show();
Action hide();
Action withNode(std::function<void(Node&)> function);
// The steps that follow it without a wait still run.
Action removeSelf();

// One after the other; time left over by a step goes to the next.
Action sequence(std::vector<Action> steps);
template <class... More>
Action sequence(Action first, Action second, More... more) {
    return sequence(std::vector<Action>{first, second, Action(std::move(more))...});
}

// All at once, for as long as the longest.
Action together(std::vector<Action> steps);
template <class... More>
Action together(Action first, Action second, More... more) {
    return together(std::vector<Action>{first, second, Action(std::move(more))...});
}

Action repeat(Action action, int times);
Action forever(Action action);
// Plays `action` on another node, in the time of the node that runs this.
Action onNode(Node* node, Action action);

Action ease(Action action, Curve curve);
Action easeIn(Action action, float rate);
Action easeOut(Action action, float rate);
Action easeInOut(Action action, float rate);
