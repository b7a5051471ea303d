/*
 * Creates labels and fits them to a box by setting them, measuring the result and setting them
 * again. The factories build on `createLabel`, and the fitting ones change the font size only when
 * the first measurement is too tall. `balanceLines` keeps the letters as they are and searches for
 * a narrower width instead.
 */
#include "toolkit/Labels.h"

namespace MavoUtil {
namespace {

constexpr double kUsedWidth = 0.95;
constexpr float kMostLines = 2;
// For a text that takes more lines; the last two are shares of the reduced font size.
constexpr float kReduction = 0.8f;
constexpr float kReducedLineHeight = 1.1f;
constexpr float kReducedRise = 0.4f;
// Halvings of the width that `balancedWidth` tries: the last is a few units wide in a box of 2000.
constexpr int kBalancingSteps = 10;

bool limitsHeight(Size box) {
    return box.height >= 1;
}

}  // namespace

Ref<Label> createLabel(const std::string& text, float fontSize, Size box, const std::string& font,
                       Color color, Align align, VerticalAlign verticalAlign) {
    return Label::create(text, {font, fontSize, color, box, align, verticalAlign});
}

Ref<Label> createLabelMultiline(const std::string& text, float fontSize, Size box,
                                const std::string& font, Color color, Align align, VerticalAlign) {
    return createLabel(text, fontSize, {box.width, 0}, font, color, align, VerticalAlign::Center);
}

Ref<Label> createLabelMultilineToFit(const std::string& text, float fontSize, Size box,
                                     const std::string& font, Color color, Align align,
                                     VerticalAlign) {
    const Ref<Label> label = createLabelMultiline(text, fontSize, box, font, color, align);
    if (!limitsHeight(box) || label->height() <= box.height) return label;

    // Smaller letters also need fewer lines, so going half the way is often enough.
    const float proportionalSize = box.height / label->height() * fontSize;
    // With size 80 in a box 300 high, a label 400 high has a proportional size of 60, so 70 is
    // tried first, and 60 only if that is still too tall.
    label->setFontSize((proportionalSize + fontSize) / 2);
    if (label->height() > box.height) label->setFontSize(proportionalSize);
    return label;
}

Ref<Label> createLabelMultilineToFitWidth(const std::string& text, float fontSize, Size box,
                                          const std::string& font, Color color, Align align,
                                          VerticalAlign verticalAlign) {
    const Size column{box.width * kUsedWidth, 0};
    const Ref<Label> label = createLabel(text, fontSize, column, font, color, align, verticalAlign);
    if (!limitsHeight(box) || label->height() <= kMostLines * fontSize) return label;

    // At size 50, a label more than 100 high gets letters of 40, lines of 44 and a rise of 16.
    const float reducedSize = fontSize * kReduction;
    label->setFontSize(reducedSize);
    label->setLineHeight(reducedSize * kReducedLineHeight);
    label->apply({.at = {0, reducedSize * kReducedRise}, .name = "multiline"});
    return label;
}

void balanceLines(Label& label) {
    const Size box = label.style().box;
    if (box.width <= 0 || label.text().empty()) return;
    const float width = balancedWidth(box.width, [&](float tried) {
        label.setBox({tried, box.height});
        return label.lineCount();
    });
    // The search leaves the box at the last width tried, which need not be the one chosen.
    label.setBox({width, box.height});
}

// Halves the gap between `wide`, which keeps the line count, and `narrow`, which is 0 or breaks
// it. If 800 gives two lines and they hold down to 500, it tries 400, 600 and 500, and ends at
// 500. This relies on a narrower width never giving fewer lines.
float balancedWidth(float width, const std::function<int(float width)>& linesAt) {
    const int lines = linesAt(width);
    float wide = width, narrow = 0;
    for (int step = 0; step < kBalancingSteps; ++step) {
        const float tried = (wide + narrow) / 2;
        (linesAt(tried) > lines ? narrow : wide) = tried;
    }
    return wide;
}

}  // namespace MavoUtil
