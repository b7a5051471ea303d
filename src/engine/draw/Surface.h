// An owned SDL surface.
#pragma once

#include <SDL.h>

#include <memory>

// unique_ptr calls it only for a surface that is not null.
struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;
