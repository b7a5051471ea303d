// A node that shows a text, anchored at its middle. Its content size is its box, or the text's own
// size where the box leaves that open. Text that overflows the box stays visible.
#pragma once

#include <memory>
#include <string>

#include "engine/Node.h"
#include "engine/TextStyle.h"

class TextBlock;

class Label : public Node {
public:
    // Never null: a font that is missing is replaced by the default one.
    static Ref<Label> create(std::string text, TextStyle style = {});

    explicit Label(std::string text = {}, TextStyle style = {});

    const std::string& text() const { return text_; }
    void setText(std::string text);

    const TextStyle& style() const { return style_; }
    void setStyle(TextStyle style);
    // The node's colour and opacity multiply this one.
    Color textColor() const { return style_.color; }
    void setTextColor(Color color) { style_.color = color; }
    float fontSize() const { return style_.size; }
    void setFontSize(float size);
    // The size that the letters are drawn at: less than the style's where `shrinkToFit` made them
    // smaller to fit the box.
    float drawnFontSize() const;
    void setFont(std::string font);
    void setBox(Size box);
    void setAlignment(Align align, VerticalAlign verticalAlign);
    void setLineHeight(float lineHeight);
    void setOutline(TextOutline outline) { style_.outline = outline; }
    void setShadow(TextShadow shadow) { style_.shadow = shadow; }

    int lineCount() const;
    // Where the lines lie within the content.
    Rect textRect() const;

    void paint(Painter& painter) const override;

private:
    void layOut();

    std::string text_;
    TextStyle style_;
    std::shared_ptr<TextBlock> block_;
};
