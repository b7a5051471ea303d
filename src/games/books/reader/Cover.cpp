// The front cover, in each layout. Its left half is no more than the edge of the spine.
#include <optional>

#include "engine/Label.h"
#include "games/books/reader/Bindery.h"
#include "toolkit/Labels.h"

using namespace bindery;

namespace {

constexpr float kTitleSize = 100;
constexpr Vec2 kTitleShadowOffset{5, -5};

// How a cover shows its picture and its title.
struct CoverDesign {
    // From back to front; the picture lies on the window.
    const char* window;
    const char* grain;  // may be null
    const char* frame;
    Rect pictureBox;

    Rect titleBox;
    Color titleColor;
    std::optional<Color> titleShadow;
};

// Given as middle and size: the picture spans 160 to 1180 across and 135 to 1305 up. The title box
// starts at 1370, 65 units above it, and both are centred on x = 670.
constexpr Rect kPortraitPictureBox = Rect::around({670, 720}, {1020, 1170});
constexpr Rect kPortraitTitleBox = Rect::around({670, 1550}, {1038, 360});

constexpr char kPortraitCover[] = "Books/portrait/fenlow_vertical_layout_cover.jpg";
constexpr CoverDesign kPortraitDesign{
    .window = "Books/portrait/book_vertical_cover_illustration.png",
    .grain = "Books/portrait/book_vertical_cover_illustration_texture.png",
    .frame = "Books/portrait/fenlow_vertical_cover_illustration_frame.png",
    .pictureBox = kPortraitPictureBox,
    .titleBox = kPortraitTitleBox,
    .titleColor = {255, 250, 227},
    .titleShadow = Color{148, 94, 48}};

constexpr CoverDesign kTraditionalDesign{
    .window = "Books/portrait_traditional/koreanbook_cover_illustration_blank.png",
    .grain = nullptr,
    .frame = "Books/portrait_traditional/koreanbook_cover_illustration_frame.png",
    .pictureBox = kPortraitPictureBox,
    .titleBox = kPortraitTitleBox,
    .titleColor = {77, 35, 20}};

constexpr CoverDesign kLandscapeDesign{
    .window = "Books/fenlow_horizontal_cover_illustration.png",
    .grain = "Books/fenlow_horizontal_cover_illustration_texture.png",
    .frame = "Books/fenlow_horizontal_cover_frame.png",
    .pictureBox = Rect::around({1240, 750}, {1560, 1090}),
    .titleBox = Rect::around({1240, 1500}, {1560, 360}),
    .titleColor = {255, 248, 227},
    .titleShadow = Color{84, 37, 11}};

constexpr Size kLandscapeSpineStrip{80, 1800};
// Cut from a board picture drawn at half size: 40 by 900 is half of the 80 by 1800 strip, so the
// sprite is scaled by kHalfSizeScale when it is placed.
constexpr Rect kLandscapeSpineRect{0, 0, 40, 900};
constexpr char kLandscapeBinding[] = "Books/book_horizontal_cover_binding.png";
// The two cuts divide the binding picture at x = 85, the left one taking 0 to 85 and the right one
// 85 to 150, without overlap.
constexpr Rect kLandscapeBindingLeft{0, 0, 85, 1800};
constexpr Rect kLandscapeBindingRight{85, 0, 65, 1800};

constexpr char kSquareBorder[] = "Books/square/_alphabet_book_border.jpg";
constexpr Size kSquarePictureBox{909, 909};

// In lines as even as their number allows: "How Bees / Make Honey", not "How Bees Make / Honey".
void addTitle(Node& box, const std::string& title, const CoverDesign& design, float least) {
    const auto addLabel = [&](Color color, Vec2 offset, const char* name) {
        const auto label = Label::create(
            title,
            {.size = kTitleSize, .color = color, .box = {box.width(), 0}, .align = Align::Center});
        // Balanced before the height is read, since the fit below must be measured on the lines as
        // they will stand.
        MavoUtil::balanceLines(*label);
        // The fit only shrinks, but the least text size wins over it. A title 480 units tall in a
        // box of 360 gets a fit of 0.75, which sets its type at 75. With a least size of 90 the
        // scale becomes 0.9 instead, and the title is 432 tall, more than its box. A least size
        // above kTitleSize even enlarges a title that fits.
        const float fit = std::min(1.0f, box.height() / label->height());
        box.add(label, {.at = box.middle() + offset,
                        .scale = std::max(fit, least / kTitleSize),
                        .name = name});
    };
    // The shadow goes in first so that the title is drawn over it. Its offset is in the box's
    // units, so it stays 5 right and 5 down however far the title is shrunk.
    if (design.titleShadow) addLabel(*design.titleShadow, kTitleShadowOffset, "titleShadow");
    addLabel(design.titleColor, {}, "title");
}

// Dresses the right half of bare boards. The order of the adds is the order of drawing: window,
// picture, grain, frame, title. The picture's box is still empty here, but it must take its place
// now, so that whatever is put into imageView later lies beneath the grain and the frame.
Opening decorated(Opening cover, const CoverDesign& design, const std::string& title,
                  float leastTextSize) {
    Node& front = *cover.right.node;
    const Vec2 middle = design.pictureBox.middle();
    front.add(Sprite::create(design.window), {.at = middle});
    cover.imageView = addBox(front, design.pictureBox.size, design.pictureBox.origin);
    if (design.grain) {
        front.add(Sprite::create(design.grain), {.at = middle, .scale = kHalfSizeScale});
    }
    front.add(Sprite::create(design.frame), {.at = middle});
    cover.textView = addBox(front, design.titleBox.size, design.titleBox.origin);
    addTitle(*cover.textView, title, design, leastTextSize);
    return cover;
}

// The background is a box of its own inside the half, as large as the half; the strips of the
// spine go into it.
Opening::Half addEmptyLeftHalf(Node& table, Size size) {
    Node* half = addBox(table, size);
    return {half, addBox(*half, size)};
}

// One picture serves both sides of the spine: its first kCoverEdge units lie to the left, and the
// part from there on, as large as kPortraitHalf, is the front board. A new cover picture must keep
// to this division.
Opening buildPortraitBoards(Node& table, const char* picture) {
    const Opening::Half spine = addEmptyLeftHalf(table, kPortraitHalf);
    addAtSpine(*spine.background, Side::Left,
               Sprite::create(picture, {0, 0, kCoverEdge, kPortraitHalf.height}));

    Node* front = addHalf(table, Side::Right, kPortraitHalf, kPortraitSpine);
    const auto board = Sprite::create(picture, {{kCoverEdge, 0}, kPortraitHalf});
    return {spine, {front, addAtSpine(*front, Side::Right, board)}};
}

Opening buildLandscapeBoards(Node& table) {
    const Opening::Half spine = addEmptyLeftHalf(table, kLandscapeSpineStrip);
    addAtSpine(*spine.background, Side::Left, Sprite::create(kLandscapeBoard, kLandscapeSpineRect))
        ->setScale(kHalfSizeScale);
    addAtSpine(*spine.background, Side::Left,
               Sprite::create(kLandscapeBinding, kLandscapeBindingLeft));

    Node* front = addHalf(table, Side::Right, kLandscapePage, kLandscapeSpine);
    Sprite* board =
        addAtSpine(*front, Side::Right, Sprite::create(kLandscapeBoard, kLandscapeBoardRect));
    board->setScale(kHalfSizeScale);
    addAtSpine(*board, Side::Right, Sprite::create(kLandscapeBinding, kLandscapeBindingRight));
    return {spine, {front, board}};
}

// It has no title but what its picture shows.
Opening buildSquareCover(Node& table) {
    // Nothing is drawn on this half, but the opening still gets a left node and background, as in
    // the other layouts.
    const Opening::Half nothing = addEmptyLeftHalf(table, kSquarePage);
    Node* front = addHalf(table, Side::Right, kSquarePage, kSquareSpine);
    Node* board = addBox(*front, kSquarePage);
    board->add(Sprite::create(kSquareBorder), {.at = board->middle()});
    // Added after the border and before the binding, so the picture covers the one and is
    // overlapped by the other at the spine.
    Node* imageView = addBox(*front, kSquarePictureBox, front->middle(), Anchor::Middle);
    addSquareBinding(*front, Side::Right);
    return {nothing, {front, board}, imageView};
}

}  // namespace

// The caller gets the nodes to fill: imageView for the picture and, except in the square layout,
// textView with the title already in it. The square layout ignores both the title and the least
// text size.
Opening buildCover(Node& table, MVBookLayout layout, const std::string& title,
                   float leastTextSize) {
    switch (layout) {
        case MVBookLayout::Portrait:
            return decorated(buildPortraitBoards(table, kPortraitCover), kPortraitDesign, title,
                             leastTextSize);
        case MVBookLayout::PortraitTraditional:
            return decorated(buildPortraitBoards(table, kTraditionalCover), kTraditionalDesign,
                             title, leastTextSize);
        case MVBookLayout::Square:
            return buildSquareCover(table);
        // Landscape leaves the switch for the return below, which so also serves a value outside
        // the enumerators. Without a default label, a compiler can warn when a new layout has no
        // case.
        case MVBookLayout::Landscape:
            break;
    }
    return decorated(buildLandscapeBoards(table), kLandscapeDesign, title, leastTextSize);
}
