// The page of credits that closes a book, in each layout.
#include <optional>

#include "engine/Label.h"
#include "games/books/reader/Bindery.h"
#include "toolkit/Labels.h"

using namespace bindery;

namespace {

constexpr char kPortraitBack[] = "Books/portrait/fenlow_vertical_layout_cover_back.jpg";
constexpr char kLicenceLogo[] = "Books/cc_logo.png";
constexpr char kNotice[] = "Thank you for reading!";

constexpr float kTitleSize = 50;
constexpr float kCreditsSize = 30;
constexpr float kLicenceSize = 15;
// A title stands out this much above the least size of text that the rest is set in.
constexpr float kTitleGrowth = 1.15f;
// Between the parts of the column, in the least size of text.
constexpr float kTitleGap = 0.5f;
constexpr float kNoticeGap = 1;
constexpr float kLogoGap = 0.4f;

struct Plate {
    float middle;
    float height;
};
// On the portrait back cover, as the pack draws it.
constexpr Plate kPortraitPlate{.middle = 1450, .height = 200};

constexpr Color kCream{255, 249, 225};
constexpr Color kBrown{98, 61, 29};
constexpr Color kDarkBrown{54, 28, 14};
constexpr Color kRedBrown{77, 35, 20};

enum Paragraph { kTitle, kCredits, kLicence };

// The credits stand in one column, in the middle of its area: the title, the credits, the notice,
// the licence's logo and the licence.
struct CreditsDesign {
    Rect area;
    Color titleColor;
    Color creditsColor = kDarkBrown;
    Color smallPrintColor = kDarkBrown;
    float noticeSize = 15;
    // The title's lines are no wider than this share of the column: on a portrait book's back
    // cover they keep clear of its top left corner, where the back arrow lies.
    float titleShare = 1;
    // The plate that the cover has for the title, if any: the title stands in its middle and the
    // rest hangs below it. Without one the column stands in the middle of its area.
    std::optional<Plate> plate;
};

// A portrait back cover's title stands on its plate. The traditional cover is bare cloth, and
// its column stands in the middle: hung from where the plate would be, it stood 88 pixels below
// the cover's top and 49 above its foot at 1024 x 768.
constexpr CreditsDesign portraitDesign(Color titleColor, std::optional<Plate> plate) {
    return {.area = Rect::around({610, 900}, {1110, 1700}),
            .titleColor = titleColor,
            .creditsColor = kBrown,
            .smallPrintColor = kBrown,
            .noticeSize = 20,
            .titleShare = 0.8f,
            .plate = plate};
}

// Light on the dark cloth, as the title is: the dark brown stood at 2.3:1 on it.
constexpr CreditsDesign kLandscapeDesign{.area = Rect::around({1280, 900}, {2000, 1700}),
                                         .titleColor = kCream,
                                         .creditsColor = kCream,
                                         .smallPrintColor = kCream};
constexpr CreditsDesign kSquareDesign{.area = Rect::around({760, 760}, {1200, 1420}),
                                      .titleColor = kDarkBrown};

// One line for each sentence, without a newline after the last, which would be drawn as an empty
// line below it.
std::string linesOf(const MavoPage& page, Paragraph paragraph) {
    std::string lines;
    if (paragraph >= std::ssize(page.paragraphs)) return lines;
    for (const MavoSentence& sentence : page.paragraphs[paragraph].sentences) {
        if (sentence.words.empty()) continue;
        if (!lines.empty()) lines += '\n';
        lines += sentence.words.front().text;
    }
    return lines;
}

// Centred, and wrapped no wider than `width` in lines as even as their number allows, so that no
// word is left alone on a line where there is room for it beside another.
Ref<Label> centredLabel(std::string text, float size, Color color, float width) {
    const Ref<Label> label = Label::create(
        std::move(text), {.size = size, .color = color, .box = {width, 0}, .align = Align::Center});
    MavoUtil::balanceLines(*label);
    return label;
}

// An empty node where the pack lacks the logo.
Ref<Node> logo() {
    if (Ref<Node> picture = Sprite::create(kLicenceLogo)) return picture;
    return create<Node>();
}

Opening printed(Opening opening, Side side, const MavoPage& page, const CreditsDesign& design,
                float least) {
    Node& half = *(side == Side::Left ? opening.left : opening.right).node;
    const float width = design.area.size.width;
    const Color smallPrint = design.smallPrintColor;
    const float titleSize = std::max(kTitleSize, kTitleGrowth * least);
    const Ref<Node> column[] = {
        centredLabel(linesOf(page, kTitle), titleSize, design.titleColor,
                     design.titleShare * width),
        centredLabel(linesOf(page, kCredits), std::max(kCreditsSize, least), design.creditsColor,
                     width),
        centredLabel(kNotice, std::max(design.noticeSize, least), smallPrint, width), logo(),
        centredLabel(linesOf(page, kLicence), std::max(kLicenceSize, least), smallPrint, width)};
    const float gaps[] = {kTitleGap * least, kNoticeGap * least, kLogoGap * least,
                          kLogoGap * least};
    // Each part stands in the middle of its room; the title's is its plate, where it has one, so
    // that the credits start below the plate's edge rather than on it.
    const auto roomOf = [&](int index) {
        const float height = column[index]->height();
        return index == 0 && design.plate ? std::max(height, design.plate->height) : height;
    };

    float height = 0;
    for (int index = 0; index < std::ssize(column); ++index) height += roomOf(index);
    for (const float gap : gaps) height += gap;
    const float top =
        design.plate ? design.plate->middle + roomOf(0) / 2 : design.area.midY() + height / 2;
    Node* box = opening.textView =
        addBox(half, {width, height}, {design.area.midX(), top}, Anchor::MiddleTop);
    float y = height;
    for (int index = 0; index < std::ssize(column); ++index) {
        box->add(column[index],
                 {.at = {width / 2, y - roomOf(index) / 2}, .anchor = Anchor::Middle});
        y -= roomOf(index) + (index < std::ssize(gaps) ? gaps[index] : 0);
    }
    return opening;
}

// The book lies closed on its face: `back` to the left of the spine and `edge` to the right.
Opening buildPortraitBoards(Node& table, const Ref<Sprite>& back, const Ref<Sprite>& edge) {
    Node* left = addHalf(table, Side::Left, kPortraitHalf, kPortraitSpine);
    Node* right = addHalf(table, Side::Right, kPortraitHalf, kPortraitSpine);
    return {{left, addAtSpine(*left, Side::Left, back)},
            {right, addAtSpine(*right, Side::Right, edge)}};
}

Opening buildPortraitBack(Node& table) {
    const Rect edge{kPortraitHalf.width, 0, kCoverEdge, kPortraitHalf.height};
    return buildPortraitBoards(table, Sprite::create(kPortraitBack, {{}, kPortraitHalf}),
                               Sprite::create(kPortraitBack, edge));
}

// The mirror image of the front cover.
Opening buildTraditionalBack(Node& table) {
    const auto back = Sprite::create(kTraditionalCover, {{kCoverEdge, 0}, kPortraitHalf});
    const auto edge = Sprite::create(kTraditionalCover, {0, 0, kCoverEdge, kPortraitHalf.height});
    back->setFlippedX(true);
    edge->setFlippedX(true);
    return buildPortraitBoards(table, back, edge);
}

}  // namespace

Opening buildCredits(Node& table, MVBookLayout layout, const MavoPage& page, float least) {
    switch (layout) {
        case MVBookLayout::Portrait:
            return printed(buildPortraitBack(table), Side::Left, page,
                           portraitDesign(kCream, kPortraitPlate), least);
        case MVBookLayout::PortraitTraditional:
            return printed(buildTraditionalBack(table), Side::Left, page,
                           portraitDesign(kRedBrown, std::nullopt), least);
        case MVBookLayout::Square:
            return printed({addSquareHalf(table, Side::Left), addSquareHalf(table, Side::Right)},
                           Side::Right, page, kSquareDesign, least);
        case MVBookLayout::Landscape:
            break;
    }
    return printed({addLandscapeHalf(table, Side::Left),
                    addLandscapeHalf(table, Side::Right, /*hasPaper=*/false)},
                   Side::Right, page, kLandscapeDesign, least);
}
