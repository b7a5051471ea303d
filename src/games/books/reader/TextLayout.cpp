#include "games/books/reader/TextLayout.h"

#include <optional>

namespace {

// In font sizes.
constexpr float kSpace = 0.5f;
constexpr float kIndent = 0.5f;
constexpr float kLineAdvance = 1.5f;
constexpr float kParagraphGap = 1;

// One pass over a text. Without a wrap width, lines end where sentences do.
class Typesetter {
public:
    Typesetter(const MeasuredText& text, bool indents, std::optional<float> wrapWidth)
        : fontSize_(text.fontSize), wrapWidth_(wrapWidth) {
        for (const MeasuredText::Paragraph& paragraph : text.paragraphs) {
            pen_.x = indents ? kIndent * fontSize_ : 0;
            setParagraph(paragraph);
            pen_.y -= kParagraphGap * fontSize_;
        }
    }

    const TextLayout& layout() const { return layout_; }
    bool hasWrapped() const { return hasWrapped_; }

private:
    void setParagraph(const MeasuredText::Paragraph& paragraph) {
        for (const MeasuredText::Sentence& sentence : paragraph) {
            for (const Size word : sentence) setWord(word);
            if (!wrapWidth_) endLine();
        }
        if (wrapWidth_) endLine();
    }

    void setWord(Size word) {
        const float space = spaceWidth(fontSize_);
        if (wrapWidth_ && pen_.x + space + word.width > *wrapWidth_) {
            endLine();
            hasWrapped_ = true;
        }
        if (!isLineEmpty_) pen_.x += space;
        layout_.corners.push_back(pen_);
        pen_.x += word.width;
        isLineEmpty_ = false;
        layout_.size = {std::max(layout_.size.width, pen_.x),
                        std::max(layout_.size.height, word.height - pen_.y)};
    }

    void endLine() {
        pen_ = {0, pen_.y - kLineAdvance * fontSize_};
        isLineEmpty_ = true;
    }

    float fontSize_;
    std::optional<float> wrapWidth_;
    TextLayout layout_;
    Vec2 pen_;
    bool isLineEmpty_ = true;
    bool hasWrapped_ = false;
};

float shrinkage(float length, float room) {
    return length > room ? room / length : 1;
}

}  // namespace

float spaceWidth(float fontSize) {
    return kSpace * fontSize;
}

TextLayout layOutBySentence(const MeasuredText& text, Size box) {
    const bool indents = text.paragraphs.size() > 1;
    TextLayout layout = Typesetter(text, indents, std::nullopt).layout();
    layout.scale = shrinkage(layout.size.width, box.width);
    return layout;
}

TextLayout layOutWrapped(const MeasuredText& text, Size box) {
    const Typesetter trial(text, /*indents=*/true, box.width);
    // Lines that are longer by the root of the excess give a block of the box's own shape.
    const float widening = std::max(1.0f, std::sqrt(trial.layout().size.height / box.height));

    TextLayout layout = Typesetter(text, trial.hasWrapped(), box.width * widening).layout();
    layout.scale = std::min(shrinkage(layout.size.width, box.width),
                            shrinkage(layout.size.height, box.height));
    return layout;
}
