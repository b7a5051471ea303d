// How a text is set. The fields must be named in this order:
//
//     Label::create("Well done", {.font = kFont, .size = 80, .color = kInk, .box = {900, 0}})
#pragma once

#include <string>
#include <string_view>

#include "base/Color.h"
#include "base/Geometry.h"

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

struct TextOutline {
    Color color = Color::Black;
    float width = 0;  // beyond the letters' edge
};

struct TextShadow {
    Color color = Color::Clear;
    Vec2 offset{2, -2};
};

struct TextStyle {
    std::string font = "arial";  // the path of a font file, or the name of one in "fonts/"
    float size = 40;             // of the em, in design units
    Color color = Color::White;
    Size box;  // lines wrap at its width; a width or height of 0 follows the text
    Align align = Align::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    float lineHeight = 0;      // 0 is the font's own
    bool shrinkToFit = false;  // makes the letters smaller until they fit the box
    TextOutline outline;
    TextShadow shadow;
};

// The room that the text itself takes, whatever its box: the widest line by all the lines.
Size measureText(std::string_view text, const TextStyle& style);
