/*
 * Decodes picture files into tightly packed rows of bytes and shares the result between callers.
 * `load` resolves the path, asks `KeptImages` for a picture of that file as last written, and only
 * on a miss decodes it and keeps it. Weak references find whatever someone still holds, while a
 * short list of strong ones keeps recent pictures alive. The lock covers the lists but not the
 * decoding, so two threads that miss at once may both decode the file.
 */
#include "engine/PixelImage.h"

#include <SDL_image.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>

#include "base/Singleton.h"
#include "engine/Files.h"
#include "engine/draw/PictureHeader.h"
#include "engine/draw/Surface.h"

namespace {

// Enough for the hit masks of the busiest screen.
constexpr std::size_t kKeptBytes = 8 << 20;
constexpr int kWithAlpha = 32;
constexpr int kWithoutAlpha = 24;

// Transparency can also come from a colour key or from palette entries, as in an indexed PNG;
// testing the pixel format alone would turn those pictures opaque.
bool hasAlpha(SDL_Surface& surface) {
    return SDL_ISPIXELFORMAT_ALPHA(surface.format->format) || SDL_HasColorKey(&surface) ||
           (surface.format->palette != nullptr &&
            std::any_of(surface.format->palette->colors,
                        surface.format->palette->colors + surface.format->palette->ncolors,
                        [](const SDL_Color& color) { return color.a < 255; }));
}

// The header is checked first, as for textures: a file that has lost its end is damaged, though
// the decoder would give what it could read of it.
std::shared_ptr<const PixelImage> decode(const std::string& fullPath) {
    const std::optional<Size> size = readPictureSize(fullPath);
    if (!size) return nullptr;
    Surface surface(IMG_Load(fullPath.c_str()));
    if (!surface || Size(surface->w, surface->h) != *size) return nullptr;
    const int bits = hasAlpha(*surface) ? kWithAlpha : kWithoutAlpha;
    // These formats fix the order of the bytes in memory, whatever the machine's byte order, and
    // `at` reads them in that order.
    surface.reset(SDL_ConvertSurfaceFormat(
        surface.get(), bits == kWithAlpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24, 0));
    if (!surface) return nullptr;

    const std::size_t rowBytes = std::size_t(surface->w) * (bits / 8);
    std::vector<std::uint8_t> bytes(rowBytes * surface->h);
    const auto* rows = static_cast<const std::uint8_t*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y) {
        // Copied row by row because a surface may pad its rows: five pixels of three bytes fill 15
        // bytes, but the pitch may be 16. `at` counts on there being no gaps.
        std::copy_n(rows + std::size_t(y) * surface->pitch, rowBytes, bytes.data() + y * rowBytes);
    }
    return std::make_shared<PixelImage>(surface->w, surface->h, bits, std::move(bytes));
}

// What is held anywhere, and what was read lately, by full path and the moment the file was
// written. Recent pictures are kept up to a budget, so that a screen that is built again soon after
// decodes nothing.
class KeptImages {
public:
    std::shared_ptr<const PixelImage> find(const std::string& fullPath) {
        // The time is part of the key, so a file that has been rewritten is not found under its
        // old pixels.
        const Key key{fullPath, writtenAt(fullPath)};
        const std::lock_guard lock(mutex_);
        const auto found = held_.find(key);
        return found == held_.end() ? nullptr : found->second.lock();
    }

    void keep(const std::string& fullPath, const std::shared_ptr<const PixelImage>& image) {
        const std::lock_guard lock(mutex_);
        std::erase_if(held_, [](const auto& entry) { return entry.second.expired(); });
        held_[Key{fullPath, writtenAt(fullPath)}] = image;
        recent_.push_front(image);
        recentBytes_ += image->byteLength();
        // The newest picture stays even when it alone exceeds the budget. Pictures of 4 MiB fit
        // two at a time, and a third pushes out the one decoded first, as `find` does not move a
        // picture forward. One pushed out can still be found while someone holds it.
        while (recentBytes_ > kKeptBytes && recent_.size() > 1) {
            recentBytes_ -= recent_.back()->byteLength();
            recent_.pop_back();
        }
    }

    void forgetRecent() {
        const std::lock_guard lock(mutex_);
        recent_.clear();
        recentBytes_ = 0;
        // Comes after the clearing, as the recent list would otherwise still keep these entries
        // from expiring.
        std::erase_if(held_, [](const auto& entry) { return entry.second.expired(); });
    }

private:
    using Key = std::pair<std::string, std::filesystem::file_time_type>;

    static std::filesystem::file_time_type writtenAt(const std::string& fullPath) {
        std::error_code error;
        // With an error code this does not throw; a failure gives the earliest possible time as
        // the key.
        return std::filesystem::last_write_time(fullPath, error);
    }

    std::mutex mutex_;
    std::map<Key, std::weak_ptr<const PixelImage>> held_;
    std::deque<std::shared_ptr<const PixelImage>> recent_;
    std::size_t recentBytes_ = 0;
};

}  // namespace

std::shared_ptr<const PixelImage> PixelImage::load(std::string_view path) {
    if (path.empty()) return nullptr;
    const std::string fullPath = files::find(path);
    if (fullPath.empty()) {
        files::reportMissing(path);
        return nullptr;
    }
    KeptImages& kept = singleton<KeptImages>();
    if (auto image = kept.find(fullPath)) return image;
    auto image = decode(fullPath);
    if (!image) {
        // A failure is not remembered, so the next load tries the file again.
        files::reportMissing(path, "not a whole PNG or JPEG picture");
        return nullptr;
    }
    kept.keep(fullPath, image);
    return image;
}

void PixelImage::forgetUnused() {
    singleton<KeptImages>().forgetRecent();
}

// `bytes` must hold width times height pixels without padding; `at` checks the position against
// the size, not against the bytes.
PixelImage::PixelImage(int width, int height, int bitsPerPixel, std::vector<std::uint8_t> bytes)
    : width_(width), height_(height), bitsPerPixel_(bitsPerPixel), bytes_(std::move(bytes)) {}

Color PixelImage::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear;
    const int step = bitsPerPixel_ / 8;
    // In a picture 10 wide with three bytes a pixel, (3, 2) is pixel 23 and starts at byte 69.
    const std::uint8_t* pixel = bytes_.data() + (std::size_t(y) * width_ + x) * step;
    return {pixel[0], pixel[1], pixel[2], step == 4 ? pixel[3] : std::uint8_t(kOpaque)};
}
