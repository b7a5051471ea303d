// Where this build lies, for defaults and tests. No path ends in "/".
#pragma once

#include <string>

namespace buildpaths {

// The folder of the programs and the shared library.
std::string programDir();

// The checkout that was built, with the commands at its top.
std::string sourceDir();

// The folder that the starter pack is built into.
std::string contentDir();

}  // namespace buildpaths
