// Label factories. In a box, a width or height of 0 means no limit.
#pragma once

#include <functional>
#include <string>

#include "engine/Label.h"

namespace MavoUtil {

Ref<Label> createLabel(const std::string& text, float fontSize, Size box, const std::string& font,
                       Color color, Align align = Align::Left,
                       VerticalAlign verticalAlign = VerticalAlign::Center);

// Wraps at the box's width and grows downward. It is always centred vertically.
Ref<Label> createLabelMultiline(const std::string& text, float fontSize, Size box,
                                const std::string& font, Color color, Align align = Align::Left,
                                VerticalAlign = VerticalAlign::Center);

// Like `createLabelMultiline`, in smaller letters when it would be taller than the box.
Ref<Label> createLabelMultilineToFit(const std::string& text, float fontSize, Size box,
                                     const std::string& font, Color color,
                                     Align align = Align::Left,
                                     VerticalAlign = VerticalAlign::Center);

// Wraps just inside the box's width. If the box has a height, a text taller than twice its font
// size is set smaller, raised a little and named "multiline".
Ref<Label> createLabelMultilineToFitWidth(const std::string& text, float fontSize, Size box,
                                          const std::string& font, Color color,
                                          Align align = Align::Left,
                                          VerticalAlign verticalAlign = VerticalAlign::Center);

// Narrows the width at which a wrapping label breaks its lines, and its box, to the least that
// keeps their number, so that the lines are as even as they can be: a last word is not left alone
// on a line of its own while the line above has room for it. A label of one line hugs its text.
void balanceLines(Label& label);
// The same for any text laid out in lines: the least width, up to `width`, at which `linesAt`
// counts as many lines as at `width`.
float balancedWidth(float width, const std::function<int(float width)>& linesAt);

}  // namespace MavoUtil
