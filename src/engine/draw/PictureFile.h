// A PNG or JPEG file as an image.
#pragma once

#include <memory>
#include <string>

#include "engine/draw/Image.h"

class PictureFile : public Image {
public:
    // Reads only the header. Null when that is not the header of a whole picture of a sane size.
    static std::shared_ptr<PictureFile> open(const std::string& fullPath);

    PictureFile(std::string fullPath, Size size)
        : Image(Kind::File, size), fullPath_(std::move(fullPath)) {}

    Bitmap render(float density) override;

private:
    std::string fullPath_;
};
