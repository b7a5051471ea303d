// A part of a texture that a sprite can show, and the cache of the frames of .plist sprite sheets.
// Rectangles within a picture are measured from its top-left corner, with y pointing down.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Texture.h"

class SpriteFrame : public Object {
public:
    // A whole picture file, or a rectangle of it; null when the file is missing.
    static Ref<SpriteFrame> create(std::string_view path);
    static Ref<SpriteFrame> create(std::string_view path, const Rect& rect);

    std::string name;  // in its sheet, or the path as it was given
    Ref<Texture> texture;
    Rect rect;             // its size is that of the upright picture
    bool rotated = false;  // lies in the sheet turned a quarter clockwise
    Size size;             // before its transparent borders were trimmed
    Vec2 offset;           // of the trimmed picture's middle from the middle of `size`
};

using SpriteFrames = std::vector<Ref<SpriteFrame>>;

class FrameCache {
public:
    // Adds the frames of a sheet, once; false when it is missing or damaged. Without `texture` the
    // picture is the one that the sheet names, or else the .png file of the sheet's own name.
    bool addSheet(std::string_view plist, std::string_view texture = {});
    bool hasSheet(std::string_view plist) const;
    std::size_t sheetCount() const { return sheets_.size(); }
    // Null, and nothing is reported, when no sheet has the frame.
    Ref<SpriteFrame> find(std::string_view name) const;
    // The same, but a missing frame is reported.
    Ref<SpriteFrame> require(std::string_view name) const;

    // Lets go of the sheets of which no frame is in use.
    void removeUnused();

private:
    void forget(const SpriteFrames& frames);

    std::unordered_map<std::string, SpriteFrames> sheets_;
    std::map<std::string, SpriteFrame*, std::less<>> byName_;
};

FrameCache& frameCache();
