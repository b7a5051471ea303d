/*
 * Lays out a string in a style and paints the result in up to three passes. Every setter here
 * stores its value and calls `layOut`, which rebuilds the shared text block and then the content
 * size; `textRect` and `paint` read that block together with the current style. A new setter for
 * anything that shapes the lines must call `layOut` too, or the block and the size fall behind.
 */
#include "engine/Label.h"

#include "engine/Painter.h"
#include "engine/text/TextBlock.h"

Ref<Label> Label::create(std::string text, TextStyle style) {
    return ::create<Label>(std::move(text), std::move(style));
}

Label::Label(std::string text, TextStyle style) : text_(std::move(text)), style_(std::move(style)) {
    setAnchor(Anchor::Middle);
    layOut();
}

void Label::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    layOut();
}

void Label::setStyle(TextStyle style) {
    style_ = std::move(style);
    layOut();
}

void Label::setFontSize(float size) {
    style_.size = size;
    layOut();
}

void Label::setFont(std::string font) {
    style_.font = std::move(font);
    layOut();
}

void Label::setBox(Size box) {
    style_.box = box;
    layOut();
}

void Label::setAlignment(Align align, VerticalAlign verticalAlign) {
    style_.align = align;
    style_.verticalAlign = verticalAlign;
    layOut();
}

void Label::setLineHeight(float lineHeight) {
    style_.lineHeight = lineHeight;
    layOut();
}

void Label::layOut() {
    block_ = TextBlock::of(text_, style_);
    const Size box = style_.box;
    const Size own = block_->size();
    // Each side is settled on its own: a box of 200 by 0 around a text of 150 by 40 gives 200 by
    // 40.
    setContentSize(
        {box.width > 0 ? box.width : own.width, box.height > 0 ? box.height : own.height});
}

float Label::drawnFontSize() const {
    return block_->fontSize();
}

int Label::lineCount() const {
    return block_->lineCount();
}

Rect Label::textRect() const {
    // Negative on a side where the text overflows its box.
    const Size spare = contentSize() - block_->size();
    const Vec2 share{shareBefore(style_.align), 1 - shareBefore(style_.verticalAlign)};
    return {spare.at(share), block_->size()};
}

void Label::paint(Painter& painter) const {
    if (text_.empty()) return;
    const Vec2 topLeft = textRect().at(Anchor::TopLeft);
    const auto paintLetters = [&](float outline, Color color, Vec2 shift) {
        const TextBlock::Ink& ink = block_->ink(outline);
        const Size size = ink.image->size();
        // The ink's origin counts down from the top while y grows upwards: with the top at 50, an
        // origin of 4 and a height of 30, the lower edge is at 16.
        const Vec2 corner = topLeft + shift + Vec2(ink.origin.x, -ink.origin.y - size.height);
        painter.drawImage(*this, ink.image,
                          {.source = {{}, size}, .place = {corner, size}, .color = color});
    };
    const auto& [outlineColor, outlineWidth] = style_.outline;
    // Back to front: shadow, outline, letters. The shadow takes the outline's width so that it
    // matches the outlined shape.
    if (style_.shadow.color.a > 0)
        paintLetters(outlineWidth, style_.shadow.color, style_.shadow.offset);
    if (outlineWidth > 0) paintLetters(outlineWidth, outlineColor, {});
    paintLetters(0, style_.color, {});
}
