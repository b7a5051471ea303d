// Reduces a picture row by row, so that it never has to be in memory at its full size. Each new
// pixel is the average of the area that it covers.
#pragma once

#include <span>

#include "base/Color.h"
#include "engine/draw/Image.h"

class Shrinker {
public:
    enum class Source { Straight, Premultiplied };

    // `scale` is at most 1.
    Shrinker(int width, int height, float scale, Source source = Source::Straight);

    // From the top down, `width` pixels each.
    void addRow(std::span<const Color> row);
    // The pixels alone: it covers no area yet.
    Bitmap take() { return std::move(bitmap_); }

private:
    // An old pixel gives `weight` to the new pixel `target`, and `spill` to the one after it.
    struct Share {
        int target;
        std::uint16_t weight;
        std::uint16_t spill;
    };
    // The four channels of a pixel, 16 bits each, so that one multiplication weighs them all.
    using Channels = std::uint64_t;

    static std::vector<Share> sharesOf(int from, int to);

    Source source_;
    Bitmap bitmap_;
    std::vector<Share> columns_;
    std::vector<Share> rows_;
    std::size_t nextRow_ = 0;
    std::vector<Channels> narrowed_;
    std::vector<Channels> sums_;
};
