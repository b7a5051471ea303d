// Hands SDL's mouse, finger, key and text events to `input()`.
#pragma once

#include <SDL.h>

#include <map>

#include "engine/Listener.h"
#include "engine/draw/Projection.h"

class InputFeed {
public:
    // `points` is the window's size in the units that the mouse is reported in.
    void handle(const SDL_Event& event, const Viewport& viewport, SDL_Point points);
    // For when the window will not hear of the fingers' lifting.
    void cancelTouches();
    // Shows or hides the on-screen keyboard, where there is one.
    static void followTextReceiver();

private:
    using Contact = std::pair<SDL_TouchID, SDL_FingerID>;

    void touch(TouchPhase phase, Contact contact, Vec2 world);
    int freeFinger() const;

    std::map<Contact, int> fingers_;
};
