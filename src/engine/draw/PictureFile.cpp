/*
 * Checks a picture's header when it is opened, and decodes the pixels only when a render is asked
 * for, at a density held down so that the bitmap fits the largest texture. The decoded bitmap is
 * then cropped to what can be seen. Its visible and opaque areas are noted in the image's own
 * units, so they mean the same at every density.
 */
#include "engine/draw/PictureFile.h"

#include <cstring>
#include <span>

#include "engine/Files.h"
#include "engine/draw/Decoders.h"
#include "engine/draw/PictureHeader.h"
#include "engine/draw/PixelRect.h"

// A `PixelRect` here counts rows as the bitmap does, so its `bottom` is its first row.
namespace {

constexpr Size kLargestTexture{4096, 4096};
constexpr int kOpaqueSearchSteps = 32;

std::span<const Color> rowOf(const Bitmap& bitmap, int y) {
    return std::span(bitmap.pixels).subspan(std::size_t(y) * bitmap.width, bitmap.width);
}

// With a clear pixel all round where there is one, for smooth edges.
PixelRect visiblePart(const Bitmap& bitmap) {
    const auto shows = [](Color pixel) { return pixel.a != 0; };
    PixelRect visible;
    for (int y = 0; y < bitmap.height; ++y) {
        const auto row = rowOf(bitmap, y);
        const auto first = std::find_if(row.begin(), row.end(), shows);
        if (first == row.end()) continue;
        // The search from the right stops at the last visible pixel, and `base` turns that into
        // the position just after it.
        const auto end = std::find_if(row.rbegin(), row.rend(), shows).base();
        // The margin may reach outside the bitmap until `within` cuts it back at the end. Row 0
        // with visible pixels 2 to 4 gives {1, -1, 6, 2}.
        visible = visible.united(
            {int(first - row.begin()) - 1, y - 1, int(end - row.begin()) + 1, y + 2});
    }
    return visible.within({0, 0, bitmap.width, bitmap.height});
}

PixelRect longestOpaqueRun(const Bitmap& bitmap, int y) {
    const auto row = rowOf(bitmap, y);
    PixelRect longest;
    int first = 0;
    for (int x = 0; x < bitmap.width; ++x) {
        // A pixel that is not wholly opaque moves the start past itself, which leaves a run of
        // length 0. Of equally long runs the leftmost stays.
        if (row[x].a != kOpaque) first = x + 1;
        if (x + 1 - first > longest.width()) longest = {first, y, x + 1, y + 1};
    }
    return longest;
}

// A large rectangle of opaque pixels, though not always the largest.
PixelRect opaquePart(const Bitmap& bitmap) {
    std::vector<PixelRect> runs;
    for (int y = 0; y < bitmap.height; ++y) runs.push_back(longestOpaqueRun(bitmap, y));

    PixelRect best;
    // Tries at most 32 first rows: for a height of 100 the step is 4, which makes 25. The added 1
    // keeps the step above 0 for low bitmaps.
    for (int first = 0; first < bitmap.height; first += bitmap.height / kOpaqueSearchSteps + 1) {
        PixelRect shared = runs[first];
        for (int y = first; y < bitmap.height && !shared.isEmpty(); ++y) {
            // Each further row can only narrow the shared columns while the height grows, so the
            // area may rise and then fall, and `best` has to be compared at every row.
            shared = {std::max(shared.left, runs[y].left), first,
                      std::min(shared.right, runs[y].right), y + 1};
            if (shared.area() > best.area()) best = shared;
        }
    }
    return best;
}

// Filtering mixes a pixel with its neighbours, so the rim of an opaque part does not count, except
// along the picture's own edges.
PixelRect withoutRim(const PixelRect& part, const Bitmap& bitmap) {
    return {part.left + (part.left > 0), part.bottom + (part.bottom > 0),
            part.right - (part.right < bitmap.width), part.top - (part.top < bitmap.height)};
}

void trim(Bitmap& bitmap, Size imageSize) {
    const double across = double(imageSize.width) / bitmap.width;
    const double down = double(imageSize.height) / bitmap.height;
    const auto inImageSpace = [&](const PixelRect& rect) {
        return Rect(rect.left * across, rect.bottom * down, rect.width() * across,
                    rect.height() * down);
    };
    // Both parts must be measured before the rows are moved below, as that overwrites the pixels
    // they are found from.
    const PixelRect part = visiblePart(bitmap);
    bitmap.area = inImageSpace(part);
    bitmap.opaque = inImageSpace(withoutRim(opaquePart(bitmap), bitmap));

    for (int y = 0; y < part.height(); ++y) {
        const auto row = rowOf(bitmap, part.bottom + y).subspan(part.left, part.width());
        // Rows move towards the front, first row first, so none is overwritten before it is read.
        // A row may overlap its own new place, which `memcpy` would not allow.
        std::memmove(&bitmap.pixels[y * row.size()], row.data(), row.size_bytes());
    }
    bitmap.width = part.width();
    bitmap.height = part.height();
    bitmap.pixels.resize(part.area());
}

}  // namespace

std::shared_ptr<PictureFile> PictureFile::open(const std::string& fullPath) {
    const auto size = readPictureSize(fullPath);
    return size ? std::make_shared<PictureFile>(fullPath, *size) : nullptr;
}

Bitmap PictureFile::render(float density) {
    auto bitmap =
        decodePicture(fullPath_, size(), std::min(density, size().scaleToFit(kLargestTexture)));
    if (!bitmap) {
        files::reportMissing(fullPath_, "its pixels cannot be decoded");
        return {};
    }
    trim(*bitmap, size());
    return std::move(*bitmap);
}
