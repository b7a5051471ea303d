/*
 * Formats each value with its type's name in front; a rectangle's text is put together from those
 * of its origin and size.
 */
#include "base/Repr.h"

#include <fmt/format.h>

namespace zavedorovu {

std::string repr(bool value) {
    return fmt::format("bool({})", value);
}

std::string repr(float value) {
    // Six significant digits at most: 2.0 gives "float(2)" and 1234567 gives "float(1.23457e+06)".
    return fmt::format("float({:g})", value);
}

std::string repr(const std::string& text) {
    return fmt::format("std::string({})", text);
}

std::string repr(const char* text) {
    // The explicit string selects the overload above; passing the pointer on would call this
    // function again. It must not be null.
    return repr(std::string(text));
}

std::string repr(Vec2 vector) {
    return fmt::format("Vec2(x: {:g}, y: {:g})", vector.x, vector.y);
}

std::string repr(Vec3 vector) {
    return fmt::format("Vec3(x: {:g}, y: {:g}, z: {:g})", vector.x, vector.y, vector.z);
}

std::string repr(Size size) {
    return fmt::format("Size(width: {:g}, height: {:g})", size.width, size.height);
}

std::string repr(const Rect& rect) {
    return fmt::format("Rect(origin: {}, size: {})", repr(rect.origin), repr(rect.size));
}

std::string repr(Color color) {
    return fmt::format("Color(r: {}, g: {}, b: {}, a: {})", color.r, color.g, color.b, color.a);
}

}  // namespace zavedorovu
