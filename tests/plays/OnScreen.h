// What the program tests of the screen read of it: the nodes that a child is to see or touch, and
// the faults of their places, at each of the window shapes.
#pragma once

#include <string>
#include <vector>

#include "plays/Painting.h"
#include "rig/Player.h"
#include "rig/Rig.h"
#include "rig/WindowShapes.h"

std::string levelName(const PlayableLevel& level);

// What can be wrong with a node on screen, as bits, so that an exception can spare several.
enum Fault : unsigned {
    kWhollyOutside = 1 << 0,  // the window does not show it at all
    kCutByAnEdge = 1 << 1,    // partly outside the window
    kUnderTheBackArrow = 1 << 2,
    kUnderTheDots = 1 << 3,
    kOverAnotherPiece = 1 << 4,
    kAboveThePopup = 1 << 5,  // drawn above the closing popup's dimming
    kFaint = 1 << 6,          // too little contrast against what is behind it
    kSmall = 1 << 7,          // smaller than the least size of a game's text
    kHiddenInPart = 1 << 8,   // some of its letters under what is drawn over them
    kSpillingOut = 1 << 9,    // its letters reach out of the key or card that holds them
    kUndimmed = 1 << 10,      // a closing popup whose dimming is not drawn over the game
    kUnderTheCoinTab = 1 << 11,
    kNearTheSide = 1 << 12,   // in the window, but nearer to its side than a child's eye needs
    kSmallToTouch = 1 << 13,  // too narrow or too low for a child's finger
    kCrowded = 1 << 14,       // nearer to another piece that takes touches than a gap that shows
    kCovered = 1 << 15,       // at a rest, under a plate, burst, sparkle or particles
};
using Faults = unsigned;

std::string_view describe(Fault fault);

struct Finding {
    std::string node;  // its class and its name, if it has one
    std::string description;
    Fault fault;
    std::string detail;  // where it lies, or what was measured
    std::string over;    // of a piece over another, the class and name of the one below
    // Of a piece over another, whether what it draws covers all of the one below.
    bool hidesItWhole = false;
};

// Beside texts and what takes touches, what the tests of the screen hold in the game looked at:
// the pieces that a child must see, by class and name, the pictures that read as texts, and the
// layers with which the game dims itself behind what it shows, by class and name. They stay until
// they are named again; empty, for the scenes of the checks.
void lookAlsoFor(std::vector<std::string> piecesToSee, std::vector<PictureText> picturesThatRead,
                 std::vector<std::string> dimmings = {});
// Of those named, the pieces and the starts of pictures' names that no node on screen has matched
// since they were named: a name that matches nothing makes its rule see nothing.
std::vector<std::string> neverSeen();
// The same of the dimmings: those that no look at the screen found shown.
std::vector<std::string> dimmingsNeverShown();
// The picture text that the node shows, of those named; null for any other node.
const PictureText* pictureTextOf(const Node& node);
bool isPieceToSee(const Node& node);

bool isShown(const Node& node);
bool isText(const Node& node);
std::string textShownBy(const Node& node);
// The class and the name, which exceptions and known failures match exactly.
std::string classAndName(const Node& node);
// Also what it shows: a text, or a picture.
std::string describe(Node& node);

// Whether `inner` lies wholly within `outer`.
bool holds(const Rect& outer, const Rect& inner);
// Of an empty box, none.
float areaOf(const Rect& box);
// Where a box lies, for a finding: ", at (x, y) to (x, y) in a window of w x h".
std::string placeOf(const Rect& box);
// Whether the node is `ancestor` or lies below it.
bool isWithin(const Node& node, const Node& ancestor);
bool isEmpty(const Rect& box);
// What a child sees of a node: its own box, or that of what it holds when it has no size itself.
Rect extentOf(Node& node);
// The part of the world that the clipping nodes and layouts above the node let show.
std::optional<Rect> clipAbove(const Node& node);
// The same box, cut to what the clips above the node let show; empty when they hide it whole.
Rect visiblePartOf(Node& node);
// Where a child sees the node: a label where its letters are drawn, which a box of fixed
// dimensions may hold with room to spare, or let reach beyond it; any other node as it shows.
Rect seenPartOf(Node& node);

// Where a child sees a node by what the painter draws of it: a label where its letters are, a
// sprite where its picture is (by the pixels that show, with `byPixels`), any other node at its
// box; each with what it and those of its parts that are not held on their own draw beyond that.
Rect drawnSeenPartOf(Node& node, const Painting& painting, bool byPixels);
// What a piece draws: its pictures' pixels that show, or those of what it holds when it has no
// size itself, cut to what the clips above it let show.
Rect drawnPartOf(Node& node, const Painting& painting);

// What each of some pieces draws (`drawnPartOf`), read from their pictures' pixels only when it is
// first asked for, as where two pieces' boxes come near each other.
class DrawnParts {
public:
    DrawnParts(const std::vector<Node*>& pieces, const Painting& painting)
        : pieces_(pieces), painting_(painting), drawn_(pieces.size()) {}
    const Rect& of(std::size_t piece) {
        if (!drawn_[piece]) drawn_[piece] = drawnPartOf(*pieces_[piece], painting_);
        return *drawn_[piece];
    }

private:
    const std::vector<Node*>& pieces_;
    const Painting& painting_;
    std::vector<std::optional<Rect>> drawn_;
};

// Whether the node is one of the frame's own parts: the back arrow, the dots or the menus' coin
// tab. What lies under them is found out of reach; they are held by rules of their own.
bool isFrame(const Node& node);
// The nodes to be seen or touched, each once, with the frame's own parts left out.
std::vector<Node*> nodesToReach();
// The same, and the pieces that a child must see.
std::vector<Node*> nodesToSee();
// Whether input is on and something of the play takes touches.
bool takesTouchesNow();
// Whether the node takes a touch over most of the window, as a listener that tests places itself.
bool isScreenWide(Node& node);

// Texts, what takes touches and the pieces to see, outside the window, or under the back arrow,
// the dots or the coin tab: where they are drawn, a sprite by its picture's pixels that show, and
// any node with what it draws beyond its box, itself or through parts of it that are not held on
// their own.
std::vector<Finding> outOfReach(const Painting* painting = nullptr);
// Pieces that take touches or are to be seen, that cover much of one another: weighed by what they
// draw, so that a picture's see-through margin covers nothing.
std::vector<Finding> piecesOverOthers(const Painting* painting = nullptr);
// The popup that closes the play: the closing popup, or one with which a game ends a play itself,
// as the course quiz shows its result. Null when neither is up.
Node* closingPopup();
// What the running scene draws above the closing popup's dimming, outside the popup; the popup
// itself when its dimming leaves no mark, so that nothing could be held beneath it.
std::vector<Finding> drawnAboveThePopup();

// A game's own dimming that shows, of those named, and what it lies over: the nodes whose marks,
// and those of all that they hold, are all painted before it. What it lies over is held as what
// lies under the closing popup's dimming is: in the window and clear of the frame, and not looked
// at otherwise. What is painted above it is held as usual.
class GameDimming {
public:
    // As the screen stands now; from `painting`, where one was made of it already.
    explicit GameDimming(const Painting* painting = nullptr);

    bool isUp() const { return dimming_ >= 0; }
    bool liesOver(Node& node) const;

private:
    std::vector<Painting::Mark> marks_;
    std::ptrdiff_t dimming_ = -1;  // the mark of the topmost dimming that shows
};

// Until the play takes touches, something is there to touch, and what it shows has stood still for
// `still`, with nothing more to do. Some pieces move for ever; those are taken where they are after
// `longest`. It stops early when `enough` holds. Answers whether the play came to rest.
bool waitForRest(Rig& rig, Seconds still, Seconds longest,
                 const std::function<bool()>& enough = {});
