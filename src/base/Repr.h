// One-line texts of values for debugging, such as "Size(width: 2560, height: 1800)".
#pragma once

#include <string>

#include "base/Color.h"
#include "base/Geometry.h"

namespace zavedorovu {

std::string repr(bool value);
std::string repr(float value);
std::string repr(const std::string& text);
// Keeps a literal from being taken for a bool.
std::string repr(const char* text);
std::string repr(Vec2 vector);
std::string repr(Vec3 vector);
std::string repr(Size size);
std::string repr(const Rect& rect);
std::string repr(Color color);

}  // namespace zavedorovu
