// What the program tests of whole plays and of the menus hold at each look at the screen, at one
// window shape: the places of what a child must see or touch, the pieces over one another, what
// lies above a popup's dimming, the height and contrast of the texts and the marks of what is
// current or chosen. Both tests look through one onlooker, so that a rule reaches every screen.
#pragma once

#include <gtest/gtest.h>

#include "plays/Legibility.h"
#include "plays/Rests.h"

// What a game names beyond the rules of every screen, by class and name: the shapes that a child
// must tell apart from what lies behind them (thin ones, as drawn lines, weighed by their core),
// the marks of what is current or chosen that are nodes of their own, and the parts of pieces that
// a child counts, by their class and the start of their name before a number. A menu names none.
struct OwnNodes {
    std::vector<std::string_view> shapesToTellApart;
    std::vector<std::string_view> marksAsShapes;
    std::vector<std::string_view> marksByTheirCore;
    std::vector<std::string_view> thinShapesToTellApart = {};
    std::vector<std::string_view> partsToCount = {};
};

class Onlooker {
public:
#ifdef __SANITIZE_ADDRESS__
    static constexpr bool kDraws = false;  // drawing every rest would take too long there
#else
    static constexpr bool kDraws = true;
#endif
    // The faults looked for in this build.
    static constexpr Faults kLooksFor =
        kDraws ? ~Faults() : ~Faults(kFaint | kHiddenInPart | kSpillingOut | kCovered);

    // Of a pixel, in which a height is drawn as high as another.
    static constexpr float kHeightRounding = 0.5f;

    // Holds every text to the least size of a game's text at the game's scale in this window.
    Onlooker(Rig& rig, const WindowShape& shape);
    // Plays the counting game's first level in a rig of its own, and holds its smallest label, at
    // the rests after its moves, to the least height of a text: the closing popup and the screens
    // between them left out. Nothing of it reaches a rig made after it.
    static testing::AssertionResult countingLabelsReachTheLeastHeight(const WindowShape& shape);

    float leastTextHeight() const {
        return leastTextHeight_;
    }
    float pixelsPerUnit() const {
        return pixelsPerUnit_;
    }
    ContrastMeter& contrast() {
        return contrast_;
    }

    // The faults of the screen as it stands, in `game` (a menu's name names no marks of its own).
    // While the play shows something without waiting for a touch, what is drawn see-through is on
    // its way in or out and is not measured, nor are the marks that are nodes of their own.
    std::vector<Finding> lookAt(std::string_view game, const OwnNodes& own, bool isPopupUp,
                                Standing standing);

    // Where TARSA_SHOTS names a folder, the screen is kept there, named after the game, the level,
    // the shape and the moment: of each failure, and with TARSA_EVERY_REST set of every rest.
    static inline const bool kKeepsEveryRest = std::getenv("TARSA_EVERY_REST") != nullptr;
    void keepTheScreen(std::string_view game, std::string_view level, std::string_view moment);

private:
    Rig& rig_;
    std::string shape_;
    float pixelsPerUnit_ = 1;
    float leastTextHeight_ = 0;
    ContrastMeter contrast_;
};
