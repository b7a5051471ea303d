/*
 * Gives the items of a matching problem their looks and their touch areas. An item first gets its
 * side and its picture or text, which settles its size, and then its dot, whose place is worked
 * out from that size. Touches and line ends later rely on the stored place of the dot.
 */
#include "games/books/quiz/MatchingObjects.h"

#include "toolkit/Fonts.h"
#include "toolkit/Labels.h"
#include "toolkit/quiz/QuestionText.h"

namespace ComprehensionTest::Matching {
namespace {

constexpr char kFrame[] = "ComprehensionTest/Matching/illustration_small.png";
constexpr Size kPictureArea{510, 364};

constexpr float kTextHeight = 300;
constexpr float kFontSize = kSmallestTextSize;  // a text too long for its box is made smaller

constexpr float kDotRadius = 15;
constexpr float kDotDistance = 70;
constexpr Size kDotTouchArea{150, 150};

}  // namespace

void drawGreyDot(DrawNode& node, Vec2 centre) {
    node.drawDot(centre, kDotRadius, quiz::kQuestionInk);
}

void ColumnObject::drawDot(DotDirection direction) {
    // In the item's own coordinates: for a width of 510 the dot is at -70 on the left or 580 on
    // the right.
    const float x = direction == DotDirection::Left ? -kDotDistance : width() + kDotDistance;
    dotPlace_ = {x, height() / 2};
    drawGreyDot(*add(create<DrawNode>()), dotPlace_);
}

bool ColumnObject::isTouchedIn(Vec2 worldPoint) const {
    // The area reaches 75 from the dot's centre, more than the 70 between dot and item, so no dead
    // strip lies between them.
    return contains(worldPoint) ||
           Rect::around(dotPlace_, kDotTouchArea).contains(toLocal(worldPoint));
}

void ImageObject::init() {
    setContentSize(kSize);
    add(Sprite::create(kFrame), {.at = middle()});
}

void ImageObject::setImage(const quiz::Assets& assets, const std::string& fileName) {
    const Ref<Sprite> picture = assets.picture(fileName);
    if (!picture) return;
    // The area is 10 lower than the item, so a picture hung from the top leaves at least that much
    // of the frame at the foot.
    add(picture, {.at = kSize.at(Anchor::MiddleTop),
                  .anchor = Anchor::MiddleTop,
                  .scale = picture->contentSize().scaleToFit(kPictureArea)});
}

void TextObject::setText(const std::string& text, float width) {
    const Align align = side == Side::Left ? Align::Right : Align::Left;
    const Ref<Label> label = MavoUtil::createLabelMultilineToFit(
        text, kFontSize, {width, kTextHeight}, kSystemFont, quiz::kQuestionInk, align);
    MavoUtil::balanceLines(*label);
    // The item shrinks to its text, so that the dot stands off from the words and not from the
    // widest box allowed.
    setContentSize(label->contentSize());
    add(label, {.at = middle()});
}

}  // namespace ComprehensionTest::Matching
