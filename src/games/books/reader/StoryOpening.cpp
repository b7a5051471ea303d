// The pages of the story, in each layout.
#include <cstdint>

#include "engine/Label.h"
#include "games/books/reader/Bindery.h"

using namespace bindery;

namespace {

// A page's number is printed as small as a text may be.
constexpr float kPageNumSize = 40;
// Low enough that its letters keep below the picture and the text, and high enough that they
// stand clear of the edges of the sheets beneath, along the paper's foot, rather than on them.
constexpr float kPageNumFoot = 60;

constexpr char kPortraitBoard[] = "Books/portrait/book_vertical_yellowcover_bg.jpg";
constexpr char kTraditionalBoard[] = "Books/portrait_traditional/koreanbook_coverplain.jpg";
constexpr char kPortraitBinding[] = "Books/book_vertical_yellowcover_bg_binding.png";
constexpr Size kPortraitBindingHalf{236, 1800};
constexpr char kPortraitPaper[] = "Books/book_vertical_pagespread_1.png";
constexpr float kPortraitPaperHeight = 1718;
constexpr char kTopPage[] = "Books/book_vertical_toppage.png";
constexpr Size kPortraitGrainHalf{640, 859};
constexpr Size kPortraitPictureBox{1110, 1500};
// As wide as the picture, so that a long page keeps its words at the least size within it.
constexpr Size kPortraitTextBox{1110, 1500};
// 55 above the page's middle, so that the number below a full page stands further from its words
// than their lines stand apart, rather than read as one more line, and clear of the paper's
// edges; the picture stands level.
constexpr Vec2 kPortraitBoxMiddle{640, 955};

constexpr char kLandscapeGrain[] = "Books/book_horizontal_inside_pagespread_texture.png";
constexpr Size kLandscapePictureBox{1820, 1274};
// The picture and the text stand 15 higher than the rules put them, and the text 30 higher again,
// so that the page's number below them stands clear of the paper's edges, and further from the
// words than their lines stand apart, rather than read as one more line.
constexpr Vec2 kLandscapePictureFoot{1240, 405};
constexpr Rect kLandscapeTextBox = Rect::around({1240, 325}, {2000, 300});

// 20 higher than the rules put it, so that a text of two lines below it stands as far from it as
// its lines stand apart.
constexpr Rect kSquarePictureBox = Rect::around({760, 900}, {1200, 1000});
constexpr Rect kSquareTextBox = Rect::around({760, 240}, {1200, 300});
// A square book's page is bare white, without edges below its number.
constexpr Vec2 kSquarePageNum{1280, 45};

void setPageNum(std::int64_t number, Node& parent, Vec2 position, float leastTextSize) {
    const TextStyle style{.size = std::max(kPageNumSize, leastTextSize), .color = Color::Black};
    parent.add(Label::create(std::to_string(number), style),
               {.at = position, .anchor = Anchor::MiddleBottom, .name = "pageNumber"});
}

void centrePageNum(std::int64_t number, Node& half, float leastTextSize) {
    setPageNum(number, half, {half.middle().x, kPageNumFoot}, leastTextSize);
}

// The paper's grain lies over what is printed.
void addGrain(Node& half, Side side, const Ref<Sprite>& grain) {
    addAtSpine(half, side, grain, kPaperFoot)->setScale(kHalfSizeScale);
}

Opening::Half addPortraitHalf(Node& table, Side side, MVBookLayout layout) {
    const bool isTraditional = layout == MVBookLayout::PortraitTraditional;
    Node* half = addHalf(table, side, kPortraitHalf, kPortraitSpine);
    Node* board = half->add(isTraditional ? Sprite::create(kTraditionalBoard, {{}, kPortraitHalf})
                                          : halfOf(kPortraitBoard, side, kPortraitHalf),
                            {.at = half->middle()});
    addAtSpine(*board, side, halfOf(kPortraitBinding, side, kPortraitBindingHalf));
    addPaper(*half, side, kPortraitPaper, kPortraitPaperHeight);
    if (side == Side::Right && !isTraditional) {
        addAtSpine(*half, side, Sprite::create(kTopPage), kPaperFoot);
    }
    addSpineShadow(*half, side, kPortraitPaperHeight);
    return {half, board};
}

// Adds the box in the middle of a portrait page, and what lies over it.
Node* printPortraitHalf(Node& half, Side side, Size boxSize, std::int64_t number,
                        float leastTextSize) {
    Node* box = addBox(half, boxSize, kPortraitBoxMiddle, Anchor::Middle);
    addGrain(half, side, halfOf(kPortraitGrain, side, kPortraitGrainHalf));
    centrePageNum(number, half, leastTextSize);
    return box;
}

Opening buildPortrait(Node& table, MVBookLayout layout, std::int64_t pageNum, float least) {
    Opening opening{addPortraitHalf(table, Side::Left, layout),
                    addPortraitHalf(table, Side::Right, layout)};
    opening.imageView = printPortraitHalf(*opening.left.node, Side::Left, kPortraitPictureBox,
                                          2 * pageNum - 1, least);
    opening.textView =
        printPortraitHalf(*opening.right.node, Side::Right, kPortraitTextBox, 2 * pageNum, least);
    return opening;
}

Opening buildLandscape(Node& table, int pageNum, float leastTextSize) {
    Opening opening{addLandscapeHalf(table, Side::Left), addLandscapeHalf(table, Side::Right)};
    Node& page = *opening.right.node;
    opening.imageView =
        addBox(page, kLandscapePictureBox, kLandscapePictureFoot, Anchor::MiddleBottom);
    opening.textView = addBox(page, kLandscapeTextBox.size, kLandscapeTextBox.origin);
    addGrain(*opening.left.node, Side::Left, Sprite::create(kLandscapeGrain));
    addGrain(page, Side::Right, Sprite::create(kLandscapeGrain));
    centrePageNum(pageNum, page, leastTextSize);
    return opening;
}

Opening buildSquare(Node& table, int pageNum, float leastTextSize) {
    Opening opening{addSquareHalf(table, Side::Left), addSquareHalf(table, Side::Right)};
    Node& page = *opening.right.node;
    opening.imageView = addBox(page, kSquarePictureBox.size, kSquarePictureBox.origin);
    opening.textView = addBox(page, kSquareTextBox.size, kSquareTextBox.origin);
    setPageNum(pageNum, page, kSquarePageNum, leastTextSize);
    return opening;
}

}  // namespace

Opening buildStoryOpening(Node& table, MVBookLayout layout, int pageNum, float leastTextSize) {
    if (isPortrait(layout)) return buildPortrait(table, layout, pageNum, leastTextSize);
    if (layout == MVBookLayout::Square) return buildSquare(table, pageNum, leastTextSize);
    return buildLandscape(table, pageNum, leastTextSize);
}
