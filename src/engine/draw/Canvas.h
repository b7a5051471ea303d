// A texture with a stencil buffer that can be drawn into, and that keeps its pixels between frames.
#pragma once

#include "engine/draw/GpuTexture.h"
#include "engine/draw/PixelRect.h"

class Canvas {
public:
    explicit Canvas(const PixelRect& pixels);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas();

    const PixelRect& pixels() const { return pixels_; }
    unsigned texture() const { return texture_.name(); }

    // Makes it what is drawn into and read from.
    void bind() const;
    void clear() const;

private:
    PixelRect pixels_;
    GpuTexture texture_;
    unsigned stencil_ = 0;
    unsigned framebuffer_ = 0;
};
