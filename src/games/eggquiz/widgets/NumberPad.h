// The calculator on which a number is typed, with a display, a back key and an enter key.
#pragma once

#include <functional>
#include <string>

#include "engine/Label.h"

namespace EggQuiz {

class NumberPad : public Node {
public:
    // The keys' tags; a digit's key has the digit.
    static constexpr int kBackKey = -1;
    static constexpr int kEnterKey = -2;

    // Never called with an empty text.
    using OnEnter = std::function<void(const std::string& inputText)>;

    void init(OnEnter onEnter);
    const std::string& inputText() const { return display_->text(); }

private:
    void addKey(int key, Vec2 at);
    void press(int key);

    OnEnter onEnter_;
    Label* display_ = nullptr;
};

}  // namespace EggQuiz
