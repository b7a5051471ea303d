/*
 * Paints a picture as a grid of three by three parts. Each axis gets four ascending cuts in the
 * picture and four in the content, and the part between two neighbouring cuts is drawn from the
 * one into the other. The cuts count down from the top, so painting turns the rows round for a y
 * that grows upwards.
 */
#include "engine/NineSlice.h"

#include "engine/draw/Projection.h"

namespace {

using Cuts = std::array<float, 4>;

Cuts pictureCuts(float centreFrom, float centreTo, float length) {
    const float from = std::clamp(centreFrom, 0.0f, length);
    return {0, from, std::clamp(centreTo, from, length), length};
}

// The ends keep their length, unless there is too little room for both.
Cuts stretched(const Cuts& cuts, float length) {
    const float first = cuts[1];
    const float last = cuts[3] - cuts[2];
    // Ends of 30 and 10 in a length of 20 are halved to 15 and 5, which leaves the middle part
    // empty.
    const float squeeze = first + last > length ? length / (first + last) : 1;
    return {0, first * squeeze, length - last * squeeze, length};
}

}  // namespace

Ref<NineSlice> NineSlice::create(std::string_view path, const NineSliceOptions& options) {
    const auto slice = ::create<NineSlice>();
    // Set before the frame, so that `takePictureSize` finds a size and leaves it alone.
    slice->setContentSize(options.size);
    slice->setCentre(options.centre);
    const auto frame =
        hasArea(options.rect) ? SpriteFrame::create(path, options.rect) : SpriteFrame::create(path);
    return slice->setFrame(frame) ? slice : nullptr;
}

void NineSlice::takePictureSize(Size size) {
    if (contentSize() == Size{}) setContentSize(size);
}

void NineSlice::paint(Painter& painter) const {
    if (!frame() || !hasArea({{}, frame()->size}) || !hasArea({{}, contentSize()})) return;

    const Size size = frame()->size;
    const Rect centre = hasArea(centre_) ? centre_ : Rect::around(size.middle(), size / 3);
    const Cuts x = pictureCuts(centre.minX(), centre.maxX(), size.width);
    const Cuts y = pictureCuts(centre.minY(), centre.maxY(), size.height);
    const Cuts across = stretched(x, width());
    const Cuts down = stretched(y, height());
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // With a height of 100 and `down` at 0, 20, 80, 100, row 0 lands at y 80 with height
            // 20.
            paintPart(painter, {x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]},
                      {across[column], height() - down[row + 1],
                       across[column + 1] - across[column], down[row + 1] - down[row]});
        }
    }
}
