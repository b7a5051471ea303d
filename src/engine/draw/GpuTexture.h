// An image's pixels in the graphics driver, with halved copies for drawing it small.
#pragma once

#include <memory>

#include "engine/draw/Image.h"

class GpuTexture {
public:
    // A bitmap without pixels only makes room.
    explicit GpuTexture(const Bitmap& bitmap);
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;
    ~GpuTexture();

    bool hasSizeOf(const Bitmap& bitmap) const;
    // With those of a bitmap of its size.
    void replacePixels(const Bitmap& bitmap);

    // Makes the copies that drawing it with `density` pixels for each unit calls for.
    void reduceFor(float density);
    // The texture itself, or the copy that suits `density` best.
    unsigned nameFor(float density) const;

    unsigned name() const { return name_; }
    const Rect& area() const { return area_; }
    const Rect& opaque() const { return opaque_; }
    std::size_t bytes() const;

private:
    bool isTooFineFor(float density) const;
    Bitmap halved() const;

    unsigned name_ = 0;
    int width_;
    int height_;
    Rect area_;
    Rect opaque_;
    // In place of mipmaps, whose making and use each cost a software driver a stall for new code.
    std::unique_ptr<GpuTexture> half_;
};
