/*
 * Builds the halves of an open book from pictures, each half placed by its lower corner at the
 * spine. Pieces laid on a half are set against that same corner, so one set of helpers serves both
 * sides. A finished half goes back to the caller with its board as a separate node, which lets the
 * two be shown and hidden apart.
 */
#include "games/books/reader/Bindery.h"

#include "engine/ColorLayer.h"
#include "engine/NineSlice.h"
#include "toolkit/DeviceSpec.h"

namespace bindery {
namespace {

constexpr char kLeftShadow[] = "Books/book_vertical_middleshadow_left_1.png";
constexpr char kRightShadow[] = "Books/book_vertical_middleshadow_right_1.png";
constexpr float kShadowWidth = 85;

constexpr char kLandscapeBinding[] = "Books/book_horizontal_inside_bookbinding.png";
constexpr Size kLandscapeBindingHalf{238, 1800};
constexpr char kLandscapePaper[] = "Books/book_horizontal_inside_pagespread_1.png";
constexpr float kLandscapePaperHeight = 1712;

constexpr char kSquareBinding[] = "Books/square/book_abc_insidespread_binding.png";
constexpr Size kSquareBindingHalf{85, 1520};

// The spine runs along the right edge of a left half and the left edge of a right one.
Vec2 spineCorner(Side side) {
    return side == Side::Left ? Anchor::BottomRight : Anchor::BottomLeft;
}

}  // namespace

Rect bookOnTable(MVBookLayout layout) {
    if (layout != MVBookLayout::Square) return {{}, kGameSize};
    // The left page of a square book is blank: the book shows it only as far as its binding.
    const float leftEdge = kSquareSpine.x - kSquareBindingHalf.width;
    // From x 435 (520 - 85) to 2040, 1605 wide: the right page and the left half of the binding.
    return {{leftEdge, kSquareSpine.y},
            {kSquarePage.width + kSquareBindingHalf.width, kSquarePage.height}};
}

Node* addBox(Node& parent, Size size, Vec2 place, Vec2 anchor) {
    return parent.add(create<Node>(), {.at = place, .anchor = anchor, .size = size});
}

// With its anchor on the spine, a half keeps that edge in place as its width is scaled. A
// landscape left half reaches from x -2400 to 80.
Node* addHalf(Node& table, Side side, Size size, Vec2 spine) {
    return addBox(table, size, spine, spineCorner(side));
}

Ref<Sprite> halfOf(const char* picture, Side side, Size size) {
    // The left side is cut from x 0 and the right one from `size.width`, so the picture must be at
    // least twice that wide.
    return Sprite::create(picture, {{side == Side::Left ? 0 : size.width, 0}, size});
}

Sprite* addAtSpine(Node& half, Side side, const Ref<Sprite>& picture, float foot) {
    const Vec2 corner = spineCorner(side);
    return half.add(picture,
                    {.at = half.contentSize().at(corner) + Vec2{0, foot}, .anchor = corner});
}

void addPaper(Node& half, Side side, const char* picture, float height) {
    addAtSpine(half, side, NineSlice::create(picture, {.size = {half.width(), height}}), kPaperFoot)
        ->setName(kPaperName);
}

void addSpineShadow(Node& half, Side side, float paperHeight) {
    // Shorter by the stack and raised by as much, the shadow ends level with the paper: 50 + 1692
    // and 30 + 1712 are both 1742.
    const auto shadow = NineSlice::create(side == Side::Left ? kLeftShadow : kRightShadow,
                                          {.size = {kShadowWidth, paperHeight - kPaperStack}});
    addAtSpine(half, side, shadow, kPaperFoot + kPaperStack);
}

Opening::Half addLandscapeHalf(Node& table, Side side, bool hasPaper) {
    Node* half = addHalf(table, side, kLandscapePage, kLandscapeSpine);
    Node* board = addBox(*half, kLandscapePage);
    // The cut of 1240 by 900 doubles to 2480 by 1800, the size of the page.
    addAtSpine(*board, side, Sprite::create(kLandscapeBoard, kLandscapeBoardRect))
        ->setScale(kHalfSizeScale);
    addAtSpine(*board, side, halfOf(kLandscapeBinding, side, kLandscapeBindingHalf));
    if (hasPaper) {
        addPaper(*half, side, kLandscapePaper, kLandscapePaperHeight);
        addSpineShadow(*half, side, kLandscapePaperHeight);
    }
    return {half, board};
}

Opening::Half addSquareHalf(Node& table, Side side) {
    Node* half = addHalf(table, side, kSquarePage, kSquareSpine);
    // An empty node stands in for the board, so that code which shows or hides a half's board
    // needs no case for square books.
    Node* noBoard = half->add(create<Node>());
    half->add(ColorLayer::create(Color::White, kSquarePage));
    addSquareBinding(*half, side);
    return {half, noBoard};
}

void addSquareBinding(Node& half, Side side) {
    addAtSpine(half, side, halfOf(kSquareBinding, side, kSquareBindingHalf));
}

}  // namespace bindery
