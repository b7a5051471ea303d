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
// From the top of one line to the top of the next.
float lineAdvance(float fontSize);

// Each sentence starts a line of its own, and only the width is fitted. A sentence that would be
// shrunk below `leastScale` runs on to the next line instead.
TextLayout layOutBySentence(const MeasuredText& text, Size box, float leastScale = 0);
// Words wrap at the box's width. A text that is too tall is wrapped wider and then shrunk, but
// never below `leastScale`: what is still too tall then stands out of the box.
TextLayout layOutWrapped(const MeasuredText& text, Size box, float leastScale = 0);
