// A sprite whose corners keep their size while its edges and centre stretch to the content size.
#pragma once

#include "engine/Sprite.h"

// Rectangles are measured from the picture's top-left corner. What is left empty is the default.
struct NineSliceOptions {
    Size size;    // the picture's own
    Rect centre;  // the cap insets, within `rect`: the middle third
    Rect rect;    // the part of the file to use: all of it
};

class NineSlice : public Sprite {
public:
    // Null when the picture is missing.
    static Ref<NineSlice> create(std::string_view path, const NineSliceOptions& options = {});

    void setCentre(const Rect& centre) { centre_ = centre; }

    void paint(Painter& painter) const override;

protected:
    // Once it has a size, it keeps it when the picture changes.
    void takePictureSize(Size size) override;

private:
    Rect centre_;
};
