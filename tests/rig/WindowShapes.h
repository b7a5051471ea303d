// The window shapes that the school is looked at in: the tablet's 4:3 and the desktop's wider ones.
// The design is 1800 high at every shape, so what changes is the visible width.
#pragma once

#include <string>

#include <fmt/format.h>

struct WindowShape {
    int width;
    int height;
};

inline constexpr WindowShape kShapes[] = {{1280, 900}, {1024, 768}, {1920, 1080}};

inline std::string shapeName(const WindowShape& shape) {
    return fmt::format("{}x{}", shape.width, shape.height);
}
