/*
 * Makes the quiz's labels and pictures, so that fonts, colour and the least text size are settled
 * in one place. A size asked for by a caller is raised by `readable` before a label is laid out.
 * Labels that the layout may shrink pass through `keptReadable` as well, since the first check
 * cannot see what the layout does. `getMinFontSize` makes no label: it finds one size for a group
 * of texts, which the caller then uses.
 */
#include "games/eggquiz/Style.h"

#include <algorithm>
#include <cctype>

#include "base/MavoUtil.h"
#include "toolkit/Labels.h"

namespace EggQuiz {
namespace {

// Lifts a label of several lines: at a font size of 50, by 20.
constexpr float kMultilineRise = 0.4f;  // of the font size
constexpr float kWrapShare = 0.95f;     // of a box's width
constexpr float kShrinkMargin = 0.8f;

// No word of the quiz is set smaller than the least size of the games' text: a text that the
// layout would make smaller wraps instead, and a longer one takes more of its box.
float readable(float fontSize) {
    return std::max(fontSize, kSmallestTextSize);
}

// Changes the label in place. The line height is set anew too, so that one worked out for the
// smaller letters does not stay with the larger ones.
Ref<Label> keptReadable(Ref<Label> label) {
    if (label->fontSize() < kSmallestTextSize) {
        label->setFontSize(kSmallestTextSize);
        label->setLineHeight(0);
    }
    return label;
}

// Only plain digits count, so "12" is a numeral but "-2" and "3.5" are not. The test for an empty
// text is needed because `all_of` is true of no characters, and the `unsigned char` because
// `isdigit` is undefined for negative values.
bool isNumeral(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(),
                                        [](unsigned char c) { return std::isdigit(c) != 0; });
}

Ref<Label> wrappedLabelIn(const std::string& font, const std::string& text, float fontSize,
                          Size box, Align align) {
    return keptReadable(MavoUtil::createLabelMultilineToFitWidth(
        text, readable(fontSize), box, font, kTextColor, align, VerticalAlign::Center));
}

}  // namespace

Ref<Sprite> partSprite(const std::string& name) {
    return Sprite::create(kPartsFolder + name);
}

Ref<NineSlice> partSlices(const std::string& name, Size size) {
    return NineSlice::create(kPartsFolder + name, {.size = size});
}

Ref<Sprite> problemPicture(const std::string& name) {
    return Sprite::create(kImagesFolder + name);
}

// The extension may stand anywhere in the text, not only at its end.
bool namesPicture(const std::string& text) {
    return MavoUtil::contains(text, kPictureExtension);
}

void addFittedPicture(Node& holder, const std::string& name, float share, Vec2 at) {
    Sprite* picture = holder.add(problemPicture(name), {.at = at, .name = "picture"});
    // For a picture of 200 by 100 in a holder of 300 by 300 the fitting scale is 1.5; with a share
    // of 0.8 it is set to 1.2, which shows it at 240 by 120.
    picture->setScale(share * picture->contentSize().scaleToFit(holder.contentSize()));
}

Ref<Label> quizLabel(const std::string& text, float fontSize) {
    return MavoUtil::createLabel(text, readable(fontSize), {}, kBoldFont, kTextColor, Align::Left,
                                 VerticalAlign::Center);
}

Ref<Label> rightAlignedLabel(const std::string& text, float fontSize, Size box) {
    return MavoUtil::createLabel(text, readable(fontSize), box, kBoldFont, kTextColor, Align::Right,
                                 VerticalAlign::Center);
}

Ref<Label> questionLabel(const std::string& text, float fontSize) {
    return Label::create(text,
                         {.font = kSystemFont, .size = readable(fontSize), .color = kTextColor});
}

Ref<Label> wrappedLabel(const std::string& text, float fontSize, Size box, Align align) {
    return wrappedLabelIn(kSystemFont, text, fontSize, box, align);
}

Ref<Label> passageLabel(const std::string& text, float fontSize, Size box) {
    return keptReadable(MavoUtil::createLabelMultilineToFit(
        text, readable(fontSize), box, kBoldFont, kTextColor, Align::Left, VerticalAlign::Center));
}

Label* addCardLabel(Node& card, const std::string& text, float fontSize, float rise) {
    // A number is written in the quiz's bold face, as every other number of the page is.
    const std::string font = isNumeral(text) ? kBoldFont : kSystemFont;
    const Ref<Label> label =
        wrappedLabelIn(font, text, fontSize, card.contentSize(), Align::Center);
    // The lift follows the size asked for, not the size that the layout arrived at.
    if (label->name() == "multiline") rise += kMultilineRise * fontSize;
    return card.add(label, {.at = card.middle() + Vec2{0, rise}});
}

// Each text is measured at the full `fontSize`, so their order does not matter, and the smallest
// result wins. At size 60, a text that needs 200 by 150 in a box of 200 by 100 gives 60 * 2/3 *
// 0.8 = 32. The least text size has the last word, even where a text then overflows its box; with
// no texts the result is `fontSize` under the same floor.
float getMinFontSize(const std::vector<std::string>& texts, float fontSize, Size box) {
    const TextStyle style{.font = kBoldFont, .size = fontSize, .box = {box.width * kWrapShare, 0}};
    float smallest = fontSize;
    // Taken by copy, because the line breaks are put into the text itself.
    for (std::string text : texts) {
        MavoUtil::replaceAll(text, "_", "\n");
        const Size needed = measureText(text, style);
        if (needed.width > box.width || needed.height > box.height) {
            smallest = std::min(smallest, fontSize * needed.scaleToFit(box) * kShrinkMargin);
        }
    }
    return readable(smallest);
}

}  // namespace EggQuiz
