// SDL's window and its OpenGL ES 3 context, which is current for as long as this lives.
#pragma once

#include <SDL.h>

#include "engine/Window.h"
#include "engine/draw/PixelRect.h"

class Display {
public:
    explicit Display(const WindowOptions& options);
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display() { close(); }

    PixelRect pixels() const;
    // The window's size in the units that the mouse is reported in.
    SDL_Point points() const;
    void resize(int width, int height) { SDL_SetWindowSize(window_, width, height); }
    void show() { SDL_GL_SwapWindow(window_); }

private:
    void close();

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};
