#include "base/BuildPaths.h"

namespace buildpaths {

std::string programDir() {
    return TARSA_BINARY_DIR "/bin";
}

std::string contentDir() {
    return TARSA_SOURCE_DIR "/build/content";
}

}  // namespace buildpaths
