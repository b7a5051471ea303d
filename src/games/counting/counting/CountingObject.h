// A stone or a branch on the field, and the badge that it wears once it has been counted.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/Button.h"

class CountingObject : public Node {
public:
    void init(const std::string& picture = "Counting/stone_01.png", int weight = 1);

    // How much it adds to the count.
    int weight() const { return weight_; }
    // The count that the child had reached with it; 0 until it is counted.
    int value() const { return value_; }
    void setValue(int value) { value_ = value; }

    std::function<void(TouchPhase)> onTouch;
    void setTouchEnabled(bool enabled);

private:
    ui::Button* thing_ = nullptr;
    int weight_ = 1;
    int value_ = 0;
};

void attachNumber(Node& node, int number);
void detachNumber(Node& node);
