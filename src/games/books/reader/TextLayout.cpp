#include "games/books/reader/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace {

// In font sizes.
constexpr float kSpace = 0.5f;
constexpr float kLineAdvance = 1.5f;
constexpr float kParagraphGap = 1;
// A line keeps at least this many words when it hands its last down to a lone word below it:
// "Monkey picks / four mangoes." rather than "Monkey picks four / mangoes.".
constexpr int kWordsToSpare = 2;

struct TypesetOptions {
    // Without one, lines end only where sentences do.
    std::optional<float> wrapWidth;
    // Whether each sentence starts a line of its own.
    bool linePerSentence = false;
};

// One pass over a text. Every line starts at the block's left edge: paragraphs stand apart by
// the gap between them, and a first line set in by an indent as wide as a space would read as a
// line that starts with a stray space.
class Typesetter {
public:
    Typesetter(const MeasuredText& text, const TypesetOptions& options)
        : fontSize_(text.fontSize), options_(options) {
        for (const MeasuredText::Paragraph& paragraph : text.paragraphs) {
            if (options_.linePerSentence) {
                for (const MeasuredText::Sentence& sentence : paragraph) setLines(sentence);
            } else {
                MeasuredText::Sentence words;
                for (const MeasuredText::Sentence& sentence : paragraph) {
                    words.insert(words.end(), sentence.begin(), sentence.end());
                }
                setLines(words);
            }
            pen_.y -= kParagraphGap * fontSize_;
        }
    }

    const TextLayout& layout() const { return layout_; }

private:
    using Line = std::vector<Size>;

    // Words that run on from line to line.
    void setLines(const MeasuredText::Sentence& words) {
        std::vector<Line> lines = brokenLines(words);
        keepLastWordCompany(lines);
        for (const Line& line : lines) {
            float x = 0;
            for (bool first = true; const Size word : line) {
                if (!std::exchange(first, false)) x += space();
                setWord(word, x);
            }
            pen_.y -= lineAdvance(fontSize_);
        }
    }

    std::vector<Line> brokenLines(const MeasuredText::Sentence& words) const {
        std::vector<Line> lines(1);
        float x = 0;
        for (const Size word : words) {
            // The space counts even before the first word of a line.
            if (options_.wrapWidth && x + space() + word.width > *options_.wrapWidth &&
                !lines.back().empty()) {
                lines.emplace_back();
                x = 0;
            }
            if (!lines.back().empty()) x += space();
            lines.back().push_back(word);
            x += word.width;
        }
        return lines;
    }

    // A lone word wrapped onto a line of its own takes the last word of the line above with it,
    // where both fit and that line keeps words enough.
    void keepLastWordCompany(std::vector<Line>& lines) const {
        if (lines.size() < 2 || lines.back().size() != 1) return;
        Line& above = lines[lines.size() - 2];
        if (std::ssize(above) < kWordsToSpare + 1) return;
        const float width = space() + above.back().width + space() + lines.back().front().width;
        if (width > *options_.wrapWidth) return;
        lines.back().insert(lines.back().begin(), above.back());
        above.pop_back();
    }

    void setWord(Size word, float& x) {
        layout_.corners.push_back({x, pen_.y});
        x += word.width;
        layout_.size = {std::max(layout_.size.width, x),
                        std::max(layout_.size.height, word.height - pen_.y)};
    }

    float space() const { return spaceWidth(fontSize_); }

    float fontSize_;
    TypesetOptions options_;
    TextLayout layout_;
    Vec2 pen_;
};

float shrinkage(float length, float room) {
    return length > room ? room / length : 1;
}

}  // namespace

float spaceWidth(float fontSize) {
    return kSpace * fontSize;
}

float lineAdvance(float fontSize) {
    return kLineAdvance * fontSize;
}

TextLayout layOutBySentence(const MeasuredText& text, Size box, float leastScale) {
    TextLayout layout = Typesetter(text, {.linePerSentence = true}).layout();
    layout.scale = shrinkage(layout.size.width, box.width);
    if (layout.scale >= leastScale) return layout;
    // Shrunk to the box, a long sentence's letters would be too small to read: it runs on.
    layout = Typesetter(text, {.wrapWidth = box.width, .linePerSentence = true}).layout();
    layout.scale = std::max(leastScale, shrinkage(layout.size.height, box.height));
    return layout;
}

TextLayout layOutWrapped(const MeasuredText& text, Size box, float leastScale) {
    const Typesetter trial(text, {.wrapWidth = box.width});
    // Lines that are longer by the root of the excess give a block of the box's own shape, as
    // long as its letters, shrunk to fit the box, keep the least size.
    const float widening = std::clamp(std::sqrt(trial.layout().size.height / box.height), 1.0f,
                                      std::max(1.0f, 1 / leastScale));

    TextLayout layout = Typesetter(text, {.wrapWidth = box.width * widening}).layout();
    layout.scale = std::max(leastScale, std::min(shrinkage(layout.size.width, box.width),
                                                 shrinkage(layout.size.height, box.height)));
    return layout;
}
