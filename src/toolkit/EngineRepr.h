// One-line texts for debugging, for the types that "base/Repr.h" cannot know.
#pragma once

#include <glm/vec4.hpp>

#include "base/Repr.h"
#include "engine/Listener.h"

namespace zavedorovu {

std::string repr(const glm::vec4& vector);
std::string repr(const Touch& touch);

}  // namespace zavedorovu
