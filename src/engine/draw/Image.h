// Whatever can be turned into pixels: a picture file, a text or a video. Its space has its origin
// at the top-left corner, with y pointing down.
#pragma once

#include <vector>

#include "base/Color.h"
#include "base/Geometry.h"

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;  // premultiplied, row by row from the top
    Rect area;                  // what the pixels cover of the image; the rest is clear
    Rect opaque;                // a part of the image that hides all beneath it
};

class Image {
public:
    enum class Kind {
        File,   // slow to render, on any thread, and never finer than one pixel for each unit
        Text,   // quick to render at any density
        Video,  // changes by itself, and is slow to render, on any thread
    };

    Image(Kind kind, Size size) : kind_(kind), size_(size) {}
    virtual ~Image() = default;

    Kind kind() const { return kind_; }
    Size size() const { return size_; }

    // With about `density` pixels for each unit. A failure gives an empty bitmap.
    virtual Bitmap render(float density) = 0;
    // Whether a changing image has to be rendered again. Not asked while it is being rendered.
    virtual bool isOutdated() const { return false; }
    // Takes back a bitmap that has been used, to save making its memory anew.
    virtual void recycle(Bitmap) {}

private:
    Kind kind_;
    Size size_;
};
