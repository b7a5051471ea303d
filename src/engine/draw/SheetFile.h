// Reads a .plist sprite sheet, in format 1, 2 or 3.
#pragma once

#include <optional>
#include <string>

#include "engine/SpriteFrame.h"

struct SheetFile {
    std::string textureName;  // relative to the sheet's folder; may be empty
    SpriteFrames frames;      // as yet without their texture
};

// Nothing when the text is no sprite sheet. Frames that cannot be read are logged and left out.
std::optional<SheetFile> parseSheet(const std::string& text, std::string_view fileName);
