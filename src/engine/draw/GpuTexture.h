// An image's pixels in the graphics driver.
#pragma once

#include "engine/draw/Image.h"

class GpuTexture {
public:
    GpuTexture();
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;
    ~GpuTexture();

    // A bitmap without pixels only makes room.
    void upload(const Bitmap& bitmap);
    // For drawing it at less than half its size.
    void addMipmaps();

    unsigned name() const { return name_; }
    const Rect& area() const { return area_; }
    const Rect& opaque() const { return opaque_; }
    std::size_t bytes() const { return std::size_t(width_) * height_ * sizeof(Color); }
    // Whether drawing it with `density` pixels for each unit would skip some of its pixels.
    bool isTooFineFor(float density) const;
    bool hasMipmaps() const { return hasMipmaps_; }

private:
    unsigned name_ = 0;
    int width_ = 0;
    int height_ = 0;
    Rect area_;
    Rect opaque_;
    bool hasMipmaps_ = false;
};
