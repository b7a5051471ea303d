// Decodes picture files, on any thread.
#pragma once

#include <optional>
#include <string>

#include "engine/draw/Image.h"

// All the pixels of a file of the given size, reduced by `scale`. Nothing when it is damaged.
std::optional<Bitmap> decodePicture(const std::string& fullPath, Size size, float scale);
