// Finds the rests of a play while its player plays it, without changing the play's pace, and
// looks at each: once what the play shows has stood still for a moment after a move, with input
// on; failing that, just before the next move, when the play waits for it; and with the closing
// popup up. A play with pieces that move for ever is looked at a while after each move. A screen
// that changes by itself while the play waits, as a story that comes in over the page, is looked
// at again each time it shows a layout not seen before: once that has settled, or at the next
// touch if the player acts on it sooner. So is a screen that the play shows for a while without
// taking touches, as a worked example, once it has settled, and one that a move shows on its way to
// its rest with a piece to see that came, as a wrong answer's card that stands a while before it
// leaves. A layout is where the
// texts and what takes touches lie, and which pieces to see are shown, wherever they lie.
#pragma once

#include <set>

#include "engine/Window.h"

#include "rig/Rig.h"

// How the play stands at a look.
enum class Standing {
    Waiting,   // at a rest, or with the popup up: it waits for a touch
    OnItsWay,  // a screen that a move shows on its way to its rest, standing still for a while
    Showing,   // a screen shown while nothing of it takes a touch, as a worked example
};

class Rests {
public:
    // Says when: "at the start", "after move 3", "after move 3, a new screen", "after move 3, a
    // new screen while it shows", "after move 3, a new screen on the way to its rest", "with the
    // popup up".
    using Look = std::function<void(const std::string& moment, bool isPopupUp, Standing standing)>;

    // From the launch of a play; the rig is told to stop watching when this ends. A play that
    // `waitsWithoutTouches`, as one that listens to the child reading, waits whenever input is on,
    // though nothing in it takes a touch.
    Rests(Rig& rig, Look look, bool waitsWithoutTouches = false);
    ~Rests();

    // How many of the looks before the closing popup found the play taking touches.
    int looksWithTouches() const { return looksWithTouches_; }
    // How many looks there were before the closing popup, and with it up.
    int looksBeforeThePopup() const { return looksBeforeThePopup_; }
    int looksWithThePopup() const { return looksWithThePopup_; }

private:
    void note(Moment moment);
    void lookNow(bool isNewScreen);
    void sample();
    bool hasComeToRest() const;
    bool isUnseen() const;
    bool showsANewScreen() const;
    bool standsStillOnItsWay();
    // The frames of the play since its launch, and whether so long has passed since one of them.
    // Counted whole, the play's checks fall on the same of its frames and its waits end on them
    // wherever it comes in a test.
    long frame() const;
    bool hasLasted(long since, Seconds time) const;

    Rig& rig_;
    Look look_;
    bool waitsWithoutTouches_;
    long firstFrame_ = 0;
    int moves_ = 0;
    bool isDue_ = true;  // the rest after the last move, or the start, has not been looked at
    long dueSince_ = 0;
    long stillSince_ = 0;  // since when nothing has moved and nothing has been busy
    long sameSince_ = 0;   // since when nothing has moved, busy or not, nor waits to come in
    bool isWaiting_ = false;
    // Since when the play has waited for a touch: what still moves is taken where it is only once
    // the play has also waited a while, so that a play that takes no touch while it shows a solved
    // problem is not looked at as the next problem's pieces come in.
    long waitingSince_ = 0;
    std::vector<Rect> lastBoxes_;
    std::set<std::vector<float>> seen_;  // the layouts already looked at in this play
    int newScreensSinceMove_ = 0;
    int looksWithTouches_ = 0;
    int looksBeforeThePopup_ = 0;
    int looksWithThePopup_ = 0;
    // The frame last drawn of a screen on the way to a rest, since when it has been drawn alike,
    // and how many frames were drawn since the last move.
    std::vector<Color> lastFrame_;
    long sameFrameSince_ = 0;
    int framesSinceMove_ = 0;
    int piecesShown_ = 0;  // of the pieces to see, as the layout counts them
    int piecesAtMove_ = 0;
};
