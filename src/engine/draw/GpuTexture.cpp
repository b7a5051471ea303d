#include "engine/draw/GpuTexture.h"

#include <GLES3/gl3.h>

namespace {
constexpr float kMostShrinking = 2.2f;  // linear filtering copes with about two pixels into one
}  // namespace

GpuTexture::GpuTexture() {
    glGenTextures(1, &name_);
}

GpuTexture::~GpuTexture() {
    glDeleteTextures(1, &name_);
}

void GpuTexture::upload(const Bitmap& bitmap) {
    const void* pixels = bitmap.pixels.empty() ? nullptr : bitmap.pixels.data();
    glBindTexture(GL_TEXTURE_2D, name_);
    if (pixels && bitmap.width == width_ && bitmap.height == height_) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    } else {
        width_ = bitmap.width;
        height_ = bitmap.height;
        // Otherwise drivers set memory aside for mipmaps.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels);
    }
    area_ = bitmap.area;
    opaque_ = bitmap.opaque;
    hasMipmaps_ = false;
}

void GpuTexture::addMipmaps() {
    if (hasMipmaps_) return;
    glBindTexture(GL_TEXTURE_2D, name_);
    glGenerateMipmap(GL_TEXTURE_2D);
    hasMipmaps_ = true;
}

bool GpuTexture::isTooFineFor(float density) const {
    return width_ > area_.size.width * density * kMostShrinking + 1;
}
