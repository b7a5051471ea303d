#include "base/BuildPaths.h"

namespace buildpaths {

std::string programDir() {
    return TARSA_BINARY_DIR "/bin";
}

std::string sourceDir() {
    return TARSA_SOURCE_DIR;
}

std::string contentDir() {
    return sourceDir() + "/build/content";
}

}  // namespace buildpaths
