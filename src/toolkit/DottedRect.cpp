/*
 * Builds the outline from four corner pieces and up to four repeating edges, with each edge a
 * whole number of 16-unit dot periods long.
 */
#include "toolkit/DottedRect.h"

#include "engine/Sprite.h"

namespace {

constexpr char kHorizontalEdge[] = "dotted_line_16_hori.png";
constexpr char kVerticalEdge[] = "dotted_line_16_vert.png";
constexpr char kCorners[] = "dotted_line_16_corner.png";

constexpr float kDotPeriod = 16;
constexpr float kThickness = 8;
constexpr Size kCornerSize{11, 11};
constexpr Size kBothCorners = kCornerSize * 2;

float inWholeDots(float length) {
    // Rounds up, and a side shorter than its two corners gets an edge of 0, not a negative one.
    return std::max(std::ceil(length / kDotPeriod), 0.0f) * kDotPeriod;
}

}  // namespace

// Rounds down where the outline itself rounds up: 100 leaves 78 between the corners, so 4 periods
// and a result of 86, while an outline of 100 would grow to 102.
float DottedRect::evenLengthWithin(float length) {
    const float dots = std::max(std::floor((length - kBothCorners.width) / kDotPeriod), 0.0f);
    return dots * kDotPeriod + kBothCorners.width;
}

void DottedRect::init(Size size, std::string_view folder) {
    folder_ = folder;
    const Size wanted = size - kBothCorners;
    const Size inner{inWholeDots(wanted.width), inWholeDots(wanted.height)};
    setContentSize(inner + kBothCorners);
    frame_ = add(::create<Node>(), {.size = contentSize()});

    for (const Vec2 corner :
         {Anchor::BottomLeft, Anchor::BottomRight, Anchor::TopLeft, Anchor::TopRight}) {
        addCorner(corner);
    }
    const float inset = kThickness / 2;
    for (const float y : {inset, height() - inset}) {
        addEdge(folder_ + kHorizontalEdge, {inner.width, kThickness}, {width() / 2, y});
    }
    for (const float x : {inset, width() - inset}) {
        addEdge(folder_ + kVerticalEdge, {kThickness, inner.height}, {x, height() / 2});
    }
}

void DottedRect::addCorner(Vec2 corner) {
    // Picture rows count from the top, so the y is flipped: the bottom left corner takes the
    // quarter that starts at (0, 11).
    const Rect quarter{kCornerSize.at({corner.x, 1 - corner.y}), kCornerSize};
    frame_->add(Sprite::create(folder_ + kCorners, quarter),
                {.at = contentSize().at(corner), .anchor = corner});
}

void DottedRect::addEdge(const std::string& picture, Size size, Vec2 centre) {
    // A side of corners alone has no edge to draw.
    if (size.width == 0 || size.height == 0) return;
    frame_->add(Sprite::create(picture, {{}, size}), {.at = centre})->setRepeating(true);
}
