// The items in the two columns of a matching problem, each with a dot on its inner side.
#pragma once

#include <string>

#include "engine/DrawNode.h"
#include "toolkit/quiz/Assets.h"

namespace ComprehensionTest::Matching {

enum class Side { Left, Right };
using DotDirection = Side;

// The dot that marks an item, and the ends of a line.
void drawGreyDot(DrawNode& node, Vec2 centre);

class ColumnObject : public Node {
public:
    void drawDot(DotDirection direction);
    // In world coordinates.
    Vec2 getDotPosition() const { return toWorld(dotPlace_); }
    // On the item itself, or near its dot.
    bool isTouchedIn(Vec2 worldPoint) const;

    std::string key;  // partners have the same
    Side side = Side::Left;
    bool matched = false;

private:
    Vec2 dotPlace_;
};

class ImageObject : public ColumnObject {
public:
    static constexpr Size kSize{510, 374};

    void init();
    void setImage(const quiz::Assets& assets, const std::string& fileName);
};

class TextObject : public ColumnObject {
public:
    // The text leans towards the dot, so `side` must be set first. It wraps no wider than `width`,
    // in lines as even as their number lets them be.
    void setText(const std::string& text, float width);
};

}  // namespace ComprehensionTest::Matching
