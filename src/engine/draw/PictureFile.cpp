#include "engine/draw/PictureFile.h"

#include <SDL_image.h>

#include "base/Color.h"
#include "engine/Files.h"
#include "engine/draw/PictureHeader.h"
#include "engine/draw/Surface.h"

namespace {

constexpr Uint32 kFormat = SDL_PIXELFORMAT_RGBA32;
constexpr int kBitsPerPixel = 32;
constexpr float kLongestTextureSide = 4096;
constexpr int kOpaqueSearchSteps = 32;

std::span<Color> rowOf(const SDL_Surface& surface, int y) {
    auto* start = static_cast<Uint8*>(surface.pixels) + std::ptrdiff_t(y) * surface.pitch;
    return {reinterpret_cast<Color*>(start), std::size_t(surface.w)};
}

void premultiply(SDL_Surface& surface) {
    for (int y = 0; y < surface.h; ++y) {
        for (Color& pixel : rowOf(surface, y)) {
            if (pixel.a == kOpaque) continue;
            const auto scaled = [&](int value) {
                return (value * pixel.a + kOpaque / 2) / kOpaque;
            };
            pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
        }
    }
}

Surface decode(const std::string& fullPath) {
    Surface surface(IMG_Load(fullPath.c_str()));
    if (surface && surface->format->format != kFormat) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), kFormat, 0));
    }
    if (surface) premultiply(*surface);
    return surface;
}

// By no more than half at a time, so that every pixel has its share in the result.
Surface shrink(Surface surface, int width, int height) {
    while (surface && (surface->w > width || surface->h > height)) {
        Surface smaller(SDL_CreateRGBSurfaceWithFormat(0, std::max(width, (surface->w + 1) / 2),
                                                       std::max(height, (surface->h + 1) / 2),
                                                       kBitsPerPixel, kFormat));
        if (smaller) SDL_SoftStretchLinear(surface.get(), nullptr, smaller.get(), nullptr);
        surface = std::move(smaller);
    }
    return surface;
}

// With a clear pixel all round where there is one, for smooth edges.
SDL_Rect visiblePart(const SDL_Surface& surface) {
    const auto shows = [](Color pixel) { return pixel.a != 0; };
    SDL_Rect visible{};
    for (int y = 0; y < surface.h; ++y) {
        const auto row = rowOf(surface, y);
        const auto first = std::find_if(row.begin(), row.end(), shows);
        if (first == row.end()) continue;
        const auto end = std::find_if(row.rbegin(), row.rend(), shows).base();
        const SDL_Rect run{int(first - row.begin()) - 1, y - 1, int(end - first) + 2, 3};
        SDL_UnionRect(&visible, &run, &visible);
    }
    const SDL_Rect whole{0, 0, surface.w, surface.h};
    return SDL_IntersectRect(&visible, &whole, &visible) ? visible : SDL_Rect{};
}

struct Run {
    int first = 0;
    int end = 0;
};

Run longestOpaqueRun(std::span<const Color> row) {
    Run longest;
    int first = 0;
    for (int x = 0; x < int(row.size()); ++x) {
        if (row[x].a != kOpaque) first = x + 1;
        if (x + 1 - first > longest.end - longest.first) longest = {first, x + 1};
    }
    return longest;
}

// A large rectangle of opaque pixels, though not always the largest.
SDL_Rect opaquePart(const SDL_Surface& surface) {
    std::vector<Run> runs;
    for (int y = 0; y < surface.h; ++y) runs.push_back(longestOpaqueRun(rowOf(surface, y)));

    SDL_Rect best{};
    for (int top = 0; top < surface.h; top += surface.h / kOpaqueSearchSteps + 1) {
        Run shared = runs[top];
        for (int y = top; y < surface.h && shared.first < shared.end; ++y) {
            shared = {std::max(shared.first, runs[y].first), std::min(shared.end, runs[y].end)};
            const SDL_Rect found{shared.first, top, shared.end - shared.first, y + 1 - top};
            if (found.w * found.h > best.w * best.h) best = found;
        }
    }
    return best;
}

// Filtering mixes a pixel with its neighbours, so the rim of an opaque part does not count, except
// along the picture's own edges.
SDL_Rect withoutRim(const SDL_Rect& part, const SDL_Surface& surface) {
    const int left = part.x > 0;
    const int top = part.y > 0;
    const int right = part.x + part.w < surface.w;
    const int bottom = part.y + part.h < surface.h;
    return {part.x + left, part.y + top, part.w - left - right, part.h - top - bottom};
}

Bitmap trimmed(const SDL_Surface& surface, Size imageSize) {
    const auto inImageSpace = [&](const SDL_Rect& rect) {
        const double across = double(imageSize.width) / surface.w;
        const double down = double(imageSize.height) / surface.h;
        return Rect(rect.x * across, rect.y * down, rect.w * across, rect.h * down);
    };
    const SDL_Rect part = visiblePart(surface);
    Bitmap bitmap{.width = part.w,
                  .height = part.h,
                  .pixels = std::vector<std::uint32_t>(std::size_t(part.w) * part.h),
                  .area = inImageSpace(part),
                  .opaque = inImageSpace(withoutRim(opaquePart(surface), surface))};
    for (int y = 0; y < part.h; ++y) {
        const auto row = rowOf(surface, part.y + y).subspan(part.x, part.w);
        SDL_memcpy(&bitmap.pixels[std::size_t(y) * part.w], row.data(), row.size_bytes());
    }
    return bitmap;
}

}  // namespace

std::shared_ptr<PictureFile> PictureFile::open(const std::string& fullPath) {
    const auto size = readPictureSize(fullPath);
    return size ? std::make_shared<PictureFile>(fullPath, *size) : nullptr;
}

Bitmap PictureFile::render(float density) {
    const float fitting = size().scaleToFit({kLongestTextureSide, kLongestTextureSide});
    const Size wanted = size() * std::min(density, fitting);
    const Surface surface = shrink(decode(fullPath_), std::max(1, int(std::ceil(wanted.width))),
                                   std::max(1, int(std::ceil(wanted.height))));
    if (!surface) {
        files::reportMissing(fullPath_, IMG_GetError());
        return {};
    }
    return trimmed(*surface, size());
}
