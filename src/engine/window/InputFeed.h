// Hands SDL's mouse, finger, key and text events to `input()`.
#pragma once

#include <SDL.h>

#include <map>

#include "engine/Listener.h"
#include "engine/Scene.h"
#include "engine/draw/Projection.h"

class InputFeed {
public:
    // `points` is the window's size in the units that the mouse is reported in.
    void handle(const SDL_Event& event, const Viewport& viewport, SDL_Point points);
    // For when the window will not hear of the fingers' lifting.
    void cancelTouches();
    // After each picture that reached the window. A touch is for the screen that the child saw: one
    // that began before the running scene was first shown, such as a tap made while a locked file
    // held the app, is dropped with its moves and its lifting.
    void noteShown();
    // Shows or hides the on-screen keyboard, where there is one.
    static void followTextReceiver();

private:
    using Contact = std::pair<SDL_TouchID, SDL_FingerID>;

    void touch(TouchPhase phase, Contact contact, Vec2 world);
    int freeFinger() const;

    std::map<Contact, int> fingers_;
    Weak<Scene> shown_;
};
