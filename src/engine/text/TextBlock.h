// A text broken into lines and measured. Its space has its origin at the top-left corner of the
// lines, with y pointing down. Equal texts in equal styles share one block.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/TextStyle.h"
#include "engine/draw/Image.h"

class TextBlock {
public:
    // What the breaking and placing of lines depend on.
    struct Setting {
        std::string text;
        std::string font;
        float size;
        float wrapWidth;
        float lineHeight;
        Align align;
        bool breaksWords;

        auto operator<=>(const Setting&) const = default;
    };
    // The letters in white, and where that image's origin lies in the block.
    struct Ink {
        std::shared_ptr<Image> image;
        Vec2 origin;
    };

    static std::shared_ptr<TextBlock> of(std::string_view text, const TextStyle& style);
    static void removeUnused();

    explicit TextBlock(const Setting& setting);

    Size size() const { return size_; }
    // Of the em, in design units: the style's, or less where the text was shrunk to fit its box.
    float fontSize() const { return fontSize_; }
    int lineCount() const;
    // How far below the top the first line stands; 0 without text.
    float baseline() const;
    // With the letters grown by `outline` all round. Nothing is rasterised here.
    const Ink& ink(float outline);

private:
    struct Lines;
    class Letters;

    std::shared_ptr<Lines> lines_;
    Size size_;
    float fontSize_;
    std::map<float, Ink> inks_;
};

// How much of the spare room lies before the text: to its left, or above it.
constexpr float shareBefore(Align align) {
    return align == Align::Left ? 0 : align == Align::Center ? 0.5f : 1;
}
constexpr float shareBefore(VerticalAlign align) {
    return align == VerticalAlign::Top ? 0 : align == VerticalAlign::Center ? 0.5f : 1;
}
