// Whether the texts of the screen can be read, measured from the drawn frame: their contrast
// against what lies behind them, and the height at which their letters are drawn.
#pragma once

#include <set>
#include <span>

#include "plays/OnScreen.h"

inline constexpr float kLeastTextContrast = 4.5f;
// For shapes that a child must tell apart, such as the holes that pieces go in.
inline constexpr float kLeastShapeContrast = 3;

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
// Finds what stands too faint against what lies behind it in the drawn frame. The frame is drawn
// once as it is and once more without each set of nodes that do not overlap, so that a node's own
// pixels are compared with the same pixels behind it. It remembers what it measured: a node that
// stands where it stood, looking as it looked, among what lay about it before, is not measured
// again.
// How faint a node may be, and how its pixels are read.
struct ContrastRule {
    float least;
    // Of the box: less shown, and most of it is hidden, as a hole is by the piece that fills it.
    float leastShown;
    // A glyph's core changes at least this share of its clearest change, its soft edges less; all
    // of a shape is its own.
    float coreShare;
};

class ContrastMeter {
public:
    // The texts to be seen on screen, below 4.5:1. With `within`, only those below that node.
    std::vector<Finding> faintTexts(Rig& rig, float pixelsPerUnit, Node* within = nullptr);
    // The nodes on screen of these classes and names, below 3:1.
    std::vector<Finding> faintShapes(Rig& rig, float pixelsPerUnit,
                                     std::span<const std::string_view> names);
    // The marks of the current problem in the rows of dots on screen that stand below 3:1 against
    // the same dot unmarked, as the dots still to come are drawn.
    std::vector<Finding> faintCurrentDots(Rig& rig, float pixelsPerUnit);
    void forget() { measured_.clear(); }

private:
    std::vector<Finding> faint(Rig& rig, float pixelsPerUnit, const std::vector<Node*>& nodes,
                               const ContrastRule& rule);

    std::set<std::string> measured_;
};
