/*
 * Owns one texture of fixed size and a chain of copies, each made by halving the one before.
 * `reduceFor` builds the chain as far as a density needs, and `nameFor` walks the same chain with
 * the same test. New pixels drop the copies, so `reduceFor` has to be called again after them.
 */
#include "engine/draw/GpuTexture.h"

#include <GLES3/gl3.h>

#include "engine/draw/Shrinker.h"

namespace {
constexpr float kMostShrinking = 2.2f;  // linear filtering copes with about two pixels into one
}  // namespace

GpuTexture::GpuTexture(const Bitmap& bitmap) : width_(bitmap.width), height_(bitmap.height) {
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Room is made in a call of its own, which unlike glTexImage2D lets other threads draw on.
    if (bytes() > 0) glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width_, height_);
    replacePixels(bitmap);
}

GpuTexture::~GpuTexture() {
    glDeleteTextures(1, &name_);
}

bool GpuTexture::hasSizeOf(const Bitmap& bitmap) const {
    return bitmap.width == width_ && bitmap.height == height_;
}

// The storage cannot change its size, so check `hasSizeOf` first. An empty bitmap still replaces
// the areas and drops the copies.
void GpuTexture::replacePixels(const Bitmap& bitmap) {
    area_ = bitmap.area;
    opaque_ = bitmap.opaque;
    half_.reset();
    if (bitmap.pixels.empty()) return;
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
}

void GpuTexture::reduceFor(float density) {
    if (!isTooFineFor(density)) return;
    if (!half_) half_ = std::make_unique<GpuTexture>(halved());
    half_->reduceFor(density);
}

// Falls back to the finest copy there is when `reduceFor` has not gone far enough.
unsigned GpuTexture::nameFor(float density) const {
    return half_ && isTooFineFor(density) ? half_->nameFor(density) : name_;
}

std::size_t GpuTexture::bytes() const {
    return std::size_t(width_) * height_ * sizeof(Color) + (half_ ? half_->bytes() : 0);
}

// Drawing it would skip some of its pixels.
bool GpuTexture::isTooFineFor(float density) const {
    // For an area 1000 units wide at density 0.2 the limit is 441 pixels: widths of 1000 and 500
    // are too fine, 250 is not. The added 1 ends the chain, as a width of one pixel never exceeds
    // it.
    return width_ > area_.size.width * density * kMostShrinking + 1;
}

Bitmap GpuTexture::halved() const {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name_, 0);

    Shrinker shrinker(width_, height_, 0.5f, Shrinker::Source::Premultiplied);
    std::vector<Color> row(width_);
    for (int y = 0; y < height_; ++y) {
        glReadPixels(0, y, width_, 1, GL_RGBA, GL_UNSIGNED_BYTE, row.data());
        shrinker.addRow(row);
    }
    glDeleteFramebuffers(1, &framebuffer);

    Bitmap half = shrinker.take();
    // The copy covers the same part of the image with fewer pixels, which is what makes the
    // density test come out differently for it.
    half.area = area_;
    return half;
}
