// Learns a picture's size without decoding it.
#pragma once

#include <optional>
#include <string>

#include "base/Geometry.h"

// Nothing for a file that is no PNG or JPEG, has lost its end, fails its checksums (a JPEG has
// none), or claims an absurd size.
std::optional<Size> readPictureSize(const std::string& fullPath);
