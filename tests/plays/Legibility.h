// Whether the texts of the screen can be read, measured from the drawn frame: their contrast
// against what lies behind them, and the height at which their letters are drawn.
#pragma once

#include <set>

#include "plays/OnScreen.h"

inline constexpr float kLeastTextContrast = 4.5f;

// Of two colours, by their relative luminance.
float contrastRatio(Color a, Color b);

// The em of the text's letters in window pixels, as it is drawn: scaled by the node and all above
// it. For a text of several sizes, the smallest.
float drawnHeight(const Node& text, float pixelsPerUnit);
// Of the smallest text to be seen on screen; 0 when there is none.
float smallestTextHeight(float pixelsPerUnit);

// The texts to be seen on screen that are drawn smaller than `leastHeight` window pixels. With
// `within`, only the texts below that node.
std::vector<Finding> smallTexts(float leastHeight, float pixelsPerUnit, Node* within = nullptr);
// Finds the texts to be seen on screen that stand at less than 4.5:1 against what lies behind them
// in the drawn frame. The frame is drawn once as it is and once more without each set of texts
// that do not overlap, so that a text's own pixels are compared with the same pixels behind it.
// It remembers what it measured: a text that stands where it stood, looking as it looked, among
// what lay about it before, is not measured again.
class ContrastMeter {
public:
    // With `within`, only the texts below that node.
    std::vector<Finding> faintTexts(Rig& rig, Node* within = nullptr);
    void forget() { measured_.clear(); }

private:
    std::set<std::string> measured_;
};
