// A picture file of the pack. Only its size is read at first: the pixels are decoded when a window
// needs them, and at no finer a resolution than it needs.
#pragma once

#include <memory>
#include <string>

#include "base/Geometry.h"
#include "engine/Ref.h"

class Image;

class Texture : public Object {
public:
    // Textures come from `textureCache()`.
    explicit Texture(std::shared_ptr<Image> image) : image_(std::move(image)) {}

    // One pixel of the file is one design unit.
    Size size() const;
    const std::shared_ptr<Image>& image() const { return image_; }

private:
    std::shared_ptr<Image> image_;
};
