// A text in very large letters, which it sets smaller and scales up. Like any plain node it is
// anchored at its lower-left corner.
#pragma once

#include <string>

#include "engine/Label.h"

class BigLabel : public Node {
public:
    static Ref<BigLabel> createWithTTF(const std::string& text, const std::string& font,
                                       float fontSize, Size box = {}, Align align = Align::Left,
                                       VerticalAlign verticalAlign = VerticalAlign::Top);

    void init(const std::string& text, TextStyle style);
    void setContentSize(Size size) override;

    Label& label() const { return *label_; }

private:
    float reduction_ = 1;
    Label* label_ = nullptr;
};
