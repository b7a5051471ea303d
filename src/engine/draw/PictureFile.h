// A PNG or JPEG file as an image.
#pragma once

#include <memory>
#include <string>

#include "engine/draw/Image.h"

class PictureFile : public Image {
public:
    // Decodes nothing yet. Null when the file is not a whole picture of a sane size.
    static std::shared_ptr<PictureFile> open(const std::string& fullPath);

    PictureFile(std::string fullPath, Size size)
        : Image(Kind::File, size), fullPath_(std::move(fullPath)) {}

    Bitmap render(float density) override;

private:
    std::string fullPath_;
};
