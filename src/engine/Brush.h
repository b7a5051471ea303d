// How a picture's pixels are put on what lies beneath them.
#pragma once

#include <memory>

#include "engine/Shader.h"

enum class Blend {
    Normal,
    Opaque,      // replaces what lies beneath; wholly opaque pictures are drawn so unasked
    Additive,    // brightens, as light does
    Silhouette,  // darkens in the picture's shape
};

struct Brush {
    Blend blend = Blend::Normal;
    bool grey = false;
    bool repeats = false;  // a rectangle that reaches beyond the picture tiles it
    std::shared_ptr<const Shader> shader;

    bool operator==(const Brush&) const = default;
};
