// Where the words of a page go, given their sizes, and how far the whole is shrunk to fit its box.
#pragma once

#include <vector>

#include "base/Geometry.h"

struct MeasuredText {
    using Sentence = std::vector<Size>;
    using Paragraph = std::vector<Sentence>;

    std::vector<Paragraph> paragraphs;
    float fontSize = 0;
};

struct TextLayout {
    // The top-left corner of each word, in reading order. The first line's top is at y = 0.
    std::vector<Vec2> corners;
    Size size;
    float scale = 1;
};

// The gap between two words.
float spaceWidth(float fontSize);

// Each sentence is a line of its own, and only the width is fitted.
TextLayout layOutBySentence(const MeasuredText& text, Size box);
// Words wrap at the box's width. A text that is too tall is wrapped wider and then shrunk.
TextLayout layOutWrapped(const MeasuredText& text, Size box);
