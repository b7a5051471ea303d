/*
 * Caps the font size of an inner label and makes up for it with scale, while the node reports the
 * full size.
 */
#include "toolkit/BigLabel.h"

namespace {

constexpr float kLargestFontSize = 250;

}  // namespace

Ref<BigLabel> BigLabel::createWithTTF(const std::string& text, const std::string& font,
                                      float fontSize, Size box, Align align,
                                      VerticalAlign verticalAlign) {
    return create<BigLabel>(text,
                            TextStyle{font, fontSize, Color::White, box, align, verticalAlign});
}

void BigLabel::init(const std::string& text, TextStyle style) {
    setCascadeOpacity(true);
    setCascadeColor(true);
    // A size of 500 gives 0.5: the label is set at 250 in a halved box, then scaled by 2.
    reduction_ = style.size < kLargestFontSize ? 1 : kLargestFontSize / style.size;
    style.size *= reduction_;
    style.box = style.box * reduction_;
    label_ = add(Label::create(text, std::move(style)),
                 {.anchor = Anchor::BottomLeft, .scale = 1 / reduction_});
    Node::setContentSize(label_->contentSize() / reduction_);
}

void BigLabel::setContentSize(Size size) {
    Node::setContentSize(size);
    // The label lives in reduced units, and does not exist before init.
    if (label_) label_->setContentSize(size * reduction_);
}
