// A picture's pixels in memory, for a screen that reads them itself, as a hit mask is read. It is
// decoded on the spot, at full size with one pixel a design unit, also where there is no window.
//
//     const auto mask = PixelImage::load("WoodenPuzzles/a_shadow.png");  // null when missing
//     const bool solid = mask && mask->at(x, yFromTop).a > 0;
//
// Rows run from the top. A picture with an alpha channel has four bytes a pixel, red, green, blue
// and alpha, not premultiplied (32 bits); one without, such as a JPEG file, has three (24 bits).
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "base/Color.h"

class PixelImage {
public:
    // Null for a missing or damaged file, which is reported as a missing picture is. Loading a
    // path again while its pixels are held, or soon after, decodes nothing.
    static std::shared_ptr<const PixelImage> load(std::string_view path);
    // Lets go of the pictures that are kept only because they were used lately.
    static void forgetUnused();

    PixelImage(int width, int height, int bitsPerPixel, std::vector<std::uint8_t> bytes);

    int width() const { return width_; }
    int height() const { return height_; }
    int bitsPerPixel() const { return bitsPerPixel_; }
    std::size_t byteLength() const { return bytes_.size(); }
    std::span<const std::uint8_t> bytes() const { return bytes_; }

    // From the top-left corner; clear outside the picture, opaque where it has no alpha.
    Color at(int x, int y) const;

private:
    int width_;
    int height_;
    int bitsPerPixel_;
    std::vector<std::uint8_t> bytes_;
};
