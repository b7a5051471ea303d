// Whether the texts of the screen can be read, measured from the drawn frame: their contrast
// against what lies behind them, and the height at which their letters are drawn.
#pragma once

#include <functional>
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
// How high, in window pixels, the letters of every text are drawn at least: the least size of a
// game's text (`kSmallestTextSize`) at the scale at which the window shows the game.
float leastTextHeight(float pixelsPerUnit);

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
    // Left out of the frame by its visibility, with all that it holds, and not by its opacity,
    // which a node that draws nothing itself need not pass on.
    bool hidesWhole = false;
    // Drawn once more above everything, to find what hides its letters and where they reach.
    bool readsInk = false;
};

// How a mark of what is current or chosen that is a node of its own is weighed against what lies
// behind it: as a shape, all its pixels, or by its core, where its soft edges, a glow's halo, do
// not count.
enum class MarkWeight { AsAShape, ByItsCore };

// A mark of what is current or chosen that is a change of a node's look: how to show the node
// unmarked and marked again, through its own operations, with nothing heard or recorded.
struct MarkedLook {
    Node* node;
    std::string mark;      // what it marks, as "the current dot"
    std::string unmarked;  // what it stands against, as "a dot to come"
    std::function<void()> unmark;
    std::function<void()> remark;
    // The kind of mark, as "the current dot", where `mark` names one of several.
    std::string kind = {};
};

class ContrastMeter {
public:
    // The texts to be seen on screen, below 4.5:1, and those whose letters what is drawn over them
    // hides in part, or that reach out of the key or card that holds them. With `within`, only
    // those below that node; without `measuresSeeThrough`, only those drawn wholly opaque.
    std::vector<Finding> faintTexts(Rig& rig, float pixelsPerUnit, Node* within = nullptr,
                                    bool measuresSeeThrough = true);
    // The nodes on screen of these classes and names, below 3:1: weighed by all their pixels, or
    // by their core, as a line whose soft edges fade into what lies behind it.
    std::vector<Finding> faintShapes(Rig& rig, float pixelsPerUnit,
                                     std::span<const std::string_view> names,
                                     MarkWeight weight = MarkWeight::AsAShape);
    // The marks of what is current or chosen of these classes and names on screen, below 3:1
    // against what lies behind them.
    std::vector<Finding> faintMarks(Rig& rig, float pixelsPerUnit,
                                    std::span<const std::string_view> names, MarkWeight weight);
    // The marked looks that stand below 3:1 against the same nodes unmarked: the frame is drawn as
    // it is and once more with each unmarked, and the pixels that changed are weighed as a text's.
    std::vector<Finding> faintLooks(Rig& rig, float pixelsPerUnit,
                                    const std::vector<MarkedLook>& looks);
    // What a child must count or read, on a screen that has stood still: the texts to read, the
    // pieces to see, and `counted`, the parts of pieces named by their class and the start of
    // their name before a number, as the lamps of a string. Those of which more than a twentieth
    // lies under what is drawn over them and is no piece of its own: a passing effect (particles,
    // a burst, a sparkle that moves or fades), and over a piece, a text or the plate that holds
    // one.
    std::vector<Finding> coveredAtRest(Rig& rig, float pixelsPerUnit,
                                       std::span<const std::string_view> counted = {});
    void forget() { measured_.clear(); }
    // Whether a mark or a shape to tell apart of this class and name, or a marked look of this
    // mark, was ever measured: shown whole enough for its pixels to be weighed.
    bool hasMeasured(std::string_view mark) const { return marksMeasured_.contains(mark); }
    // The kinds of marked looks that stood whole in the window at a look, and that no frame ever
    // showed apart from their unmarked look: a mark that changes nothing is never measured.
    std::vector<std::string> looksNeverMeasured() const;

private:
    // Of the nodes whose contrast was measured, their class and name go to `measuredNames`.
    std::vector<Finding> faint(Rig& rig, float pixelsPerUnit, const std::vector<Node*>& nodes,
                               const ContrastRule& rule,
                               std::set<std::string, std::less<>>* measuredNames = nullptr);

    std::set<std::string> measured_;
    std::set<std::string, std::less<>> marksMeasured_;
    std::set<std::string> looksShown_;     // kinds of marked looks
    std::set<std::string> looksMeasured_;  // the same, once their pixels were weighed
};
