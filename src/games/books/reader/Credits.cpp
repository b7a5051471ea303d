// The page of credits that closes a book, in each layout.
#include "engine/Label.h"
#include "games/books/reader/Bindery.h"

using namespace bindery;

namespace {

constexpr char kPortraitBack[] = "Books/portrait/fenlow_vertical_layout_cover_back.jpg";
constexpr char kLicenceLogo[] = "Books/cc_logo.png";
constexpr char kNotice[] = "This book is part of Tarsa School.";

constexpr float kTitleSize = 50;
constexpr float kCreditsSize = 30;
constexpr float kLicenceSize = 15;
constexpr float kLicenceFoot = 50;
constexpr float kLogoRise = 120;  // above the height of the licence
constexpr float kNoticeRise = 40;

constexpr Color kCream{255, 249, 225};
constexpr Color kBrown{98, 61, 29};
constexpr Color kDarkBrown{54, 28, 14};
constexpr Color kRedBrown{77, 35, 20};

enum Paragraph { kTitle, kCredits, kLicence };

// Everything is centred on the text box.
struct CreditsDesign {
    Rect textBox;
    Color titleColor;
    Color creditsColor = kDarkBrown;
    Color smallPrintColor = kDarkBrown;
    // Heights within the box.
    float titleY = 750;
    Vec2 titleAnchor = Anchor::MiddleTop;
    float creditsTop = 600;
    float noticeSize = 15;
};

constexpr CreditsDesign portraitDesign(Color titleColor) {
    return {.textBox = Rect::around({610, 1000}, {1110, 1500}),
            .titleColor = titleColor,
            .creditsColor = kBrown,
            .smallPrintColor = kBrown,
            .titleY = 800,
            .titleAnchor = Anchor::MiddleBottom,
            .creditsTop = 750,
            .noticeSize = 20};
}

constexpr CreditsDesign kLandscapeDesign{.textBox = Rect::around({1280, 1300}, {2000, 1200}),
                                         .titleColor = kCream,
                                         .smallPrintColor = kCream};
constexpr CreditsDesign kSquareDesign{.textBox = Rect::around({760, 760}, {1200, 1200}),
                                      .titleColor = kDarkBrown};

std::string linesOf(const MavoPage& page, Paragraph paragraph) {
    std::string lines;
    if (paragraph >= std::ssize(page.paragraphs)) return lines;
    for (const MavoSentence& sentence : page.paragraphs[paragraph].sentences) {
        if (!sentence.words.empty()) lines += sentence.words.front().text + "\n";
    }
    return lines;
}

Ref<Label> centredLabel(std::string text, float size, Color color, Size box = {}) {
    return Label::create(std::move(text),
                         {.size = size, .color = color, .box = box, .align = Align::Center});
}

void addSmallPrint(Node& half, const MavoPage& page, const CreditsDesign& design) {
    const float x = design.textBox.midX();
    const Label* licence =
        half.add(centredLabel(linesOf(page, kLicence), kLicenceSize, design.smallPrintColor),
                 {.at = {x, kLicenceFoot}, .anchor = Anchor::MiddleBottom});
    const Sprite* logo =
        half.add(Sprite::create(kLicenceLogo), {.at = {x, licence->height() + kLogoRise}});
    half.add(Label::create(kNotice, {.size = design.noticeSize, .color = design.smallPrintColor}),
             {.at = {x, logo->boundingBox().maxY() + kNoticeRise}});
}

Opening printed(Opening opening, Side side, const MavoPage& page, const CreditsDesign& design) {
    Node& half = *(side == Side::Left ? opening.left : opening.right).node;
    Node* box = opening.textView = addBox(half, design.textBox.size, design.textBox.origin);
    const float x = box->middle().x;
    box->add(centredLabel(linesOf(page, kTitle), kTitleSize, design.titleColor),
             {.at = {x, design.titleY}, .anchor = design.titleAnchor});
    box->add(centredLabel(linesOf(page, kCredits), kCreditsSize, design.creditsColor,
                          box->contentSize()),
             {.at = {x, design.creditsTop}, .anchor = Anchor::MiddleTop});
    addSmallPrint(half, page, design);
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

Opening buildCredits(Node& table, MVBookLayout layout, const MavoPage& page) {
    switch (layout) {
        case MVBookLayout::Portrait:
            return printed(buildPortraitBack(table), Side::Left, page, portraitDesign(kCream));
        case MVBookLayout::PortraitTraditional:
            return printed(buildTraditionalBack(table), Side::Left, page,
                           portraitDesign(kRedBrown));
        case MVBookLayout::Square:
            return printed({addSquareHalf(table, Side::Left), addSquareHalf(table, Side::Right)},
                           Side::Right, page, kSquareDesign);
        case MVBookLayout::Landscape:
            break;
    }
    return printed({addLandscapeHalf(table, Side::Left),
                    addLandscapeHalf(table, Side::Right, /*hasPaper=*/false)},
                   Side::Right, page, kLandscapeDesign);
}
