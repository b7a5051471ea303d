#include "toolkit/EngineRepr.h"

#include <fmt/format.h>

namespace zavedorovu {

std::string repr(const glm::vec4& vector) {
    return fmt::format("glm::vec4(x: {:g}, y: {:g}, z: {:g}, w: {:g})", vector.x, vector.y,
                       vector.z, vector.w);
}

// Touches carry no pressure, which reads as a force of 0.
std::string repr(const Touch& touch) {
    return fmt::format(
        "Touch(id: {}, startPoint: {}, point: {}, prevPoint: {}, curForce: 0, maxForce: 0)",
        touch.id, repr(touch.start), repr(touch.location), repr(touch.previous));
}

}  // namespace zavedorovu
