#include "plays/OnScreen.h"

#include <set>

#include "engine/CharMapLabel.h"
#include "engine/ClippingNode.h"
#include "engine/ColorLayer.h"
#include "engine/Input.h"
#include "engine/Label.h"
#include "engine/ParticleSystem.h"
#include "engine/RichText.h"
#include "engine/Sprite.h"
#include "engine/ui/Layout.h"
#include "toolkit/CoinTab.h"
#include "toolkit/CompletePopup.h"
#include "toolkit/PopupBase.h"
#include "toolkit/ProgressIndicator.h"
#include "toolkit/ZaveDorovuBackButton.h"

namespace {

constexpr float kTolerance = 4;      // design units: soft edges and rounding
constexpr float kScreenWide = 0.9f;  // of the window's area
// Of the smaller of two pieces: more than a rim that their soft edges or shadows share.
constexpr float kMostCover = 0.2f;
constexpr float kLeastDimming = 0.5f;  // of the window's area, that a dimming covers while it shows

Rect worldBoxOf(const Node& node, const Rect& local) {
    Rect box = Rect::around(node.toWorld(local.origin), {});
    for (const Vec2 corner : {Anchor::TopLeft, Anchor::TopRight, Anchor::BottomRight}) {
        box = box.united(Rect::around(node.toWorld(local.at(corner)), {}));
    }
    return box;
}

Finding findingOf(Node& node, Fault fault, std::string detail) {
    return {classAndName(node), describe(node), fault, std::move(detail)};
}

// The part of the frame that holds the node, or else the node.
Node* frameAround(Node& node) {
    Node* frame = &node;
    for (Node* up = &node; up; up = up->parent()) {
        if (isFrame(*up)) frame = up;
    }
    return frame;
}

// The closing popup's dimming: the popup's own, or the one that a game's popup lays over its
// parent from beside itself, in front of what it dims. Null without a popup.
const Node* dimmingOf(Node* popup) {
    if (!popup) return nullptr;
    const auto* own = dynamic_cast<const PopupBase*>(popup);
    return own ? own->dimming() : find<ColorLayer>(popup);
}

// Whether all that the node paints lies beneath the closing popup's dimming or a game's own.
bool isDimmed(Node& node, const Painting& painting) {
    if (GameDimming(&painting).liesOver(node)) return true;
    const std::vector<Painting::Mark>& marks = painting.marks();
    const auto dim = std::ranges::find(marks, dimmingOf(closingPopup()), &Painting::Mark::node);
    const std::ptrdiff_t last = painting.lastMarkOf(node);
    return dim != marks.end() && last >= 0 && last < dim - marks.begin();
}

using Covers = std::vector<std::pair<Fault, Rect>>;

// Where the back arrow, the dots and the menus' coin tab lie, for what must not lie under them.
// One that is dimmed beneath a popup or a drawer hides nothing that is drawn above the dimming.
Covers frameCovers(const Painting& painting) {
    Covers covers;
    for (Node* node : visibleNodes()) {
        if (!isShown(*node) || (isFrame(*node) && isDimmed(*node, painting))) continue;
        if (dynamic_cast<ZaveDorovuBackButton*>(node)) {
            covers.emplace_back(kUnderTheBackArrow, node->worldBox());
        } else if (dynamic_cast<ProgressIndicator*>(node)) {
            covers.emplace_back(kUnderTheDots, extentOf(*node));
        } else if (const auto* tab = dynamic_cast<CoinTab*>(node); tab && tab->parent()) {
            covers.emplace_back(kUnderTheCoinTab, worldBoxOf(*tab->parent(), tab->shownBox()));
        }
    }
    return covers;
}

std::vector<Finding> faultsOf(Node& node, const Rect& box, const Covers& covers) {
    if (isEmpty(box)) return {};
    const Rect window({}, winSize());
    if (!holds(window.grown(kTolerance), box)) {
        const bool isWhollyOutside = isEmpty(window.grown(-kTolerance).overlap(box));
        return {findingOf(node, isWhollyOutside ? kWhollyOutside : kCutByAnEdge, placeOf(box))};
    }
    std::vector<Finding> faults;
    for (const auto& [fault, area] : covers) {
        if (!isEmpty(area.grown(-kTolerance).overlap(box)))
            faults.push_back(findingOf(node, fault, placeOf(box)));
    }
    return faults;
}

// Adds what the node draws itself, cut by the clips above it, and what its parts draw, but for
// those that are held on their own (its texts, what takes touches, the pieces to see) and for
// particles, which come and go.
void uniteDrawn(Node& node, const Painting& painting, bool byPixels, std::optional<Rect>& drawn) {
    const std::optional<Rect> reach = painting.reachOf(node, byPixels);
    const std::optional<Rect> clip = reach ? clipAbove(node) : std::nullopt;
    const Rect shown = reach && clip ? reach->overlap(*clip) : reach.value_or(Rect());
    if (!isEmpty(shown)) drawn = drawn ? drawn->united(shown) : shown;
    for (const Ref<Node>& child : node.children()) {
        const bool isHeldAlone = isText(*child) || takesTouches(*child) || isPieceToSee(*child);
        if (!child->isVisible() || isHeldAlone || dynamic_cast<const ParticleSystem*>(&*child))
            continue;
        uniteDrawn(*child, painting, byPixels, drawn);
    }
}

}  // namespace

bool isFrame(const Node& node) {
    return dynamic_cast<const ZaveDorovuBackButton*>(&node) ||
           dynamic_cast<const ProgressIndicator*>(&node) || dynamic_cast<const CoinTab*>(&node);
}

// Where a child sees a node, by what is drawn: a label where its letters are, a sprite where its
// picture is (by the pixels that show, with `byPixels`), any other node as it shows; and each
// with what the node and its parts draw beyond that, as a field that writes its word past its
// ends does.
Rect drawnSeenPartOf(Node& node, const Painting& painting, bool byPixels) {
    if (dynamic_cast<const Label*>(&node)) return seenPartOf(node);
    const bool isPicture = dynamic_cast<const Sprite*>(&node) && painting.reachOf(node);
    std::optional<Rect> seen;
    if (const Rect box = seenPartOf(node); !isPicture && !isEmpty(box)) seen = box;
    uniteDrawn(node, painting, byPixels, seen);
    return seen.value_or(Rect());
}

namespace {

// A sprite's picture is decoded to find its pixels only where what it may touch is at fault.
std::vector<Finding> faultsOf(Node& node, const Covers& covers, const Painting& painting) {
    if (isScreenWide(node)) return {};
    const std::vector<Finding> faults =
        faultsOf(node, drawnSeenPartOf(node, painting, /*byPixels=*/false), covers);
    if (faults.empty()) return faults;
    return faultsOf(node, drawnSeenPartOf(node, painting, /*byPixels=*/true), covers);
}

}  // namespace

// What a piece draws: its pictures' pixels that show, or those of what it holds when it has no
// size itself, cut to what the clips above it let show.
Rect drawnPartOf(Node& node, const Painting& painting) {
    std::optional<Rect> extent;
    if (!isEmpty(node.worldBox())) {
        extent = painting.drawnBoxOf(node);
    } else {
        for (Node* part : visibleNodes(&node)) {
            if (part == &node || isEmpty(part->worldBox())) continue;
            const Rect box = painting.drawnBoxOf(*part);
            if (!isEmpty(box)) extent = extent ? extent->united(box) : box;
        }
    }
    const Rect box = extent.value_or(node.worldBox());
    const std::optional<Rect> clip = clipAbove(node);
    return clip ? box.overlap(*clip) : box;
}

namespace {

// The painting given, or one made of the screen as it stands now, kept in `own`.
const Painting& paintingOr(const Painting* painted, std::optional<Painting>& own) {
    return painted ? *painted : own.emplace();
}

struct AlsoLookedFor {
    std::vector<std::string> piecesToSee;
    std::vector<PictureText> picturesThatRead;
    std::vector<std::string> dimmings;
    std::set<std::string> seen;  // the names and the starts of names met on screen
};

AlsoLookedFor& alsoLookedFor() {
    static AlsoLookedFor named;
    return named;
}

// The nodes to be seen or touched, in the order of the tree, with the frame's own parts left out.
std::vector<Node*> nodesOnScreen(bool withPiecesToSee) {
    std::vector<Node*> frame;
    for (Node* node : visibleNodes()) {
        if (isFrame(*node)) {
            for (Node* part : visibleNodes(node)) frame.push_back(part);
        }
    }
    std::vector<Node*> nodes;
    for (Node* node : visibleNodes()) {
        const bool isToSee =
            isText(*node) || takesTouches(*node) || (withPiecesToSee && isPieceToSee(*node));
        if (!isShown(*node) || !isToSee || std::ranges::find(frame, node) != frame.end()) continue;
        nodes.push_back(node);
        if (isPieceToSee(*node)) alsoLookedFor().seen.insert(classAndName(*node));
        if (const PictureText* reads = pictureTextOf(*node))
            alsoLookedFor().seen.insert(reads->prefix);
    }
    return nodes;
}

}  // namespace

void lookAlsoFor(std::vector<std::string> piecesToSee, std::vector<PictureText> picturesThatRead,
                 std::vector<std::string> dimmings) {
    alsoLookedFor() = {
        std::move(piecesToSee), std::move(picturesThatRead), std::move(dimmings), {}};
}

std::vector<std::string> neverSeen() {
    const AlsoLookedFor& named = alsoLookedFor();
    std::vector<std::string> unseen;
    for (const std::string& piece : named.piecesToSee) {
        if (!named.seen.contains(piece)) unseen.push_back(piece);
    }
    for (const PictureText& picture : named.picturesThatRead) {
        if (!named.seen.contains(picture.prefix)) unseen.push_back(picture.prefix + "...");
    }
    return unseen;
}

std::vector<std::string> dimmingsNeverShown() {
    const AlsoLookedFor& named = alsoLookedFor();
    std::vector<std::string> unseen;
    for (const std::string& dimming : named.dimmings) {
        if (!named.seen.contains(dimming)) unseen.push_back(dimming);
    }
    return unseen;
}

const PictureText* pictureTextOf(const Node& node) {
    const std::vector<PictureText>& named = alsoLookedFor().picturesThatRead;
    if (named.empty()) return nullptr;
    const std::string picture = pictureOf(node);
    const auto reads = std::ranges::find_if(
        named, [&](const PictureText& text) { return picture.starts_with(text.prefix); });
    return reads == named.end() ? nullptr : &*reads;
}

bool isPieceToSee(const Node& node) {
    const std::vector<std::string>& named = alsoLookedFor().piecesToSee;
    return !named.empty() && std::ranges::find(named, classAndName(node)) != named.end();
}

std::string levelName(const PlayableLevel& level) {
    return level.parameter.empty() ? fmt::format("{}", level.level)
                                   : fmt::format("{} {}", level.level, level.parameter);
}

std::string_view describe(Fault fault) {
    switch (fault) {
        case kWhollyOutside:
            return "wholly outside the window";
        case kCutByAnEdge:
            return "cut by the window's edge";
        case kUnderTheBackArrow:
            return "under the back arrow";
        case kUnderTheDots:
            return "under the dots";
        case kOverAnotherPiece:
            return "over another piece";
        case kAboveThePopup:
            return "drawn above the closing popup's dimming";
        case kFaint:
            return "faint";
        case kSmall:
            return "small";
        case kHiddenInPart:
            return "hidden in part by what lies over it";
        case kSpillingOut:
            return "spilling out of what holds it";
        case kUndimmed:
            return "without its dimming";
        case kUnderTheCoinTab:
            return "under the coin tab";
        case kNearTheSide:
            return "near the window's side";
        case kSmallToTouch:
            return "small to touch";
        case kCrowded:
            return "crowded by another piece";
        case kCovered:
            return "covered at a rest";
    }
    return "at fault";
}

bool holds(const Rect& outer, const Rect& inner) {
    return outer.minX() <= inner.minX() && inner.maxX() <= outer.maxX() &&
           outer.minY() <= inner.minY() && inner.maxY() <= outer.maxY();
}

float areaOf(const Rect& box) {
    return isEmpty(box) ? 0 : box.size.width * box.size.height;
}

std::string placeOf(const Rect& box) {
    return fmt::format(", at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) in a window of {:.0f} x {:.0f}",
                       box.minX(), box.minY(), box.maxX(), box.maxY(), winSize().width,
                       winSize().height);
}

bool isShown(const Node& node) {
    return node.displayedColor().a > 0;
}

std::string textShownBy(const Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node)) return label->text();
    if (const auto* pictured = dynamic_cast<const CharMapLabel*>(&node)) return pictured->text();
    if (const auto* rich = dynamic_cast<const RichText*>(&node)) {
        std::string text;
        for (const TextRun& run : rich->runs()) text += run.text;
        return text;
    }
    if (const PictureText* reads = pictureTextOf(node)) {
        const std::string picture = pictureOf(node);
        return picture.substr(reads->prefix.size(), picture.rfind('.') - reads->prefix.size());
    }
    return {};
}

bool isText(const Node& node) {
    return textShownBy(node).find_first_not_of(" \n\t") != std::string::npos;
}

std::string classAndName(const Node& node) {
    std::string name = className(typeid(node));
    if (!node.name().empty()) name += " " + node.name();
    return name;
}

// By what it shows, or failing that what its first part shows (a text before a picture): these
// stay when a layout changes.
std::string describe(Node& node) {
    const std::string name = classAndName(node);
    const std::vector<Node*> parts = visibleNodes(&node);
    const auto text = std::ranges::find_if(parts, [](const Node* part) { return isText(*part); });
    if (text != parts.end()) return fmt::format("{} '{}'", name, textShownBy(**text));
    for (const Node* part : parts) {
        if (!pictureOf(*part).empty()) return fmt::format("{} '{}'", name, pictureOf(*part));
    }
    return name;
}

bool isWithin(const Node& node, const Node& ancestor) {
    for (const Node* up = &node; up; up = up->parent()) {
        if (up == &ancestor) return true;
    }
    return false;
}

bool isEmpty(const Rect& box) {
    return box.size.width <= 0 || box.size.height <= 0;
}

Rect extentOf(Node& node) {
    const Rect own = node.worldBox();
    if (!isEmpty(own)) return own;
    std::optional<Rect> extent;
    for (const Node* part : visibleNodes(&node)) {
        const Rect box = part->worldBox();
        if (part != &node && !isEmpty(box)) extent = extent ? extent->united(box) : box;
    }
    return extent.value_or(own);
}

std::optional<Rect> clipAbove(const Node& node) {
    std::optional<Rect> clip;
    const auto cut = [&](const Rect& by) { clip = clip ? clip->overlap(by) : by; };
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (const auto* clipping = dynamic_cast<const ClippingNode*>(above)) {
            if (clipping->clipRect()) cut(worldBoxOf(*clipping, *clipping->clipRect()));
            if (clipping->stencil() && !clipping->isInverted())
                cut(clipping->stencil()->worldBox());
        } else if (const auto* layout = dynamic_cast<const ui::Layout*>(above)) {
            if (layout->clips()) cut(layout->worldBox());
        }
    }
    return clip;
}

Rect visiblePartOf(Node& node) {
    const Rect box = extentOf(node);
    const std::optional<Rect> clip = clipAbove(node);
    return clip ? box.overlap(*clip) : box;
}

Rect seenPartOf(Node& node) {
    const auto* label = dynamic_cast<const Label*>(&node);
    if (!label) return visiblePartOf(node);
    const Rect letters = worldBoxOf(*label, label->textRect());
    const std::optional<Rect> clip = clipAbove(node);
    return clip ? letters.overlap(*clip) : letters;
}

bool isScreenWide(Node& node) {
    const Size window = winSize();
    return areaOf(extentOf(node)) >= kScreenWide * window.width * window.height;
}

std::vector<Node*> nodesToReach() {
    return nodesOnScreen(/*withPiecesToSee=*/false);
}

std::vector<Node*> nodesToSee() {
    return nodesOnScreen(/*withPiecesToSee=*/true);
}

bool takesTouchesNow() {
    if (!input().isEnabled()) return false;
    const std::vector<Node*> nodes = nodesToReach();
    return std::ranges::any_of(nodes, [](const Node* node) { return takesTouches(*node); });
}

std::vector<Finding> outOfReach(const Painting* painted) {
    std::optional<Painting> own;
    const Painting& painting = paintingOr(painted, own);
    const Covers covers = frameCovers(painting);
    std::vector<Finding> findings;
    std::set<const Node*> faulty;  // a piece's own text is not found at fault again
    for (Node* node : nodesToSee()) {
        const auto isInFaultyPiece = [&] {
            for (const Node* up = node->parent(); up; up = up->parent()) {
                if (faulty.contains(up)) return true;
            }
            return false;
        };
        if (isInFaultyPiece()) continue;
        const std::vector<Finding> faults = faultsOf(*node, covers, painting);
        if (!faults.empty()) faulty.insert(node);
        findings.insert(findings.end(), faults.begin(), faults.end());
    }
    return findings;
}

std::vector<Finding> piecesOverOthers(const Painting* painted) {
    std::optional<Painting> own;
    const Painting& painting = paintingOr(painted, own);
    const GameDimming dimming(&painting);
    std::vector<Node*> pieces;
    std::vector<Rect> boxes;  // what the clips let show of each piece's box
    for (Node* node : nodesToSee()) {
        const bool isPiece = takesTouches(*node) || isPieceToSee(*node);
        if (!isPiece || isScreenWide(*node) || dimming.liesOver(*node)) continue;
        const Rect box = visiblePartOf(*node);
        if (isEmpty(box)) continue;
        pieces.push_back(node);
        boxes.push_back(box);
    }
    DrawnParts drawnParts(pieces, painting);
    std::vector<std::ptrdiff_t> lastMarks;
    for (Node* piece : pieces) lastMarks.push_back(painting.lastMarkOf(*piece));
    std::vector<Finding> findings;
    // In drawing order, so that the later of two lies over the earlier: in the tree's order, unless
    // what one of them draws is raised above the other by its global z-order.
    for (std::size_t later = 0; later < pieces.size(); ++later) {
        for (std::size_t earlier = 0; earlier < later; ++earlier) {
            const bool isRaised = lastMarks[later] >= 0 && lastMarks[earlier] > lastMarks[later];
            const std::size_t top = isRaised ? earlier : later;
            const std::size_t bottom = isRaised ? later : earlier;
            if (isEmpty(boxes[top].overlap(boxes[bottom])) ||
                isWithin(*pieces[top], *pieces[bottom]) || isWithin(*pieces[bottom], *pieces[top]))
                continue;
            const Rect& a = drawnParts.of(top);
            const Rect& b = drawnParts.of(bottom);
            const float smaller = std::min(areaOf(a), areaOf(b));
            if (smaller <= 0 || areaOf(a.overlap(b)) <= kMostCover * smaller) continue;
            const float share = areaOf(a.overlap(b)) / smaller;
            Finding finding = findingOf(*pieces[top], kOverAnotherPiece,
                                        fmt::format(": it covers {:.0f} % of {}{}", share * 100,
                                                    describe(*pieces[bottom]), placeOf(a)));
            finding.over = classAndName(*pieces[bottom]);
            finding.hidesItWhole = a.contains(b.origin) && a.contains(b.at(Anchor::TopRight));
            findings.push_back(std::move(finding));
        }
    }
    return findings;
}

Node* closingPopup() {
    if (Node* popup = findClass("CompletePopup")) return popup;
    for (PopupBase* popup : findAll<PopupBase>()) {
        if (popup->isShown() && popup->isVisibleWithAncestors()) return popup;
    }
    return nullptr;
}

std::vector<Finding> drawnAboveThePopup() {
    Node* popup = closingPopup();
    if (!popup) return {};
    const Node* dimming = dimmingOf(popup);
    const Painting painting;
    const std::vector<Painting::Mark>& marks = painting.marks();
    const auto dim = std::ranges::find(marks, dimming, &Painting::Mark::node);
    if (!dimming || dim == marks.end()) {
        return {findingOf(*popup, kUndimmed,
                          ": the painter leaves no mark of it, and the game stands undimmed "
                          "beneath the popup")};
    }
    std::vector<Finding> findings;
    std::set<Node*> found;
    for (auto mark = dim; mark != marks.end(); ++mark) {
        const bool isPopups = isWithin(*mark->node, *popup) || mark->node == dimming;
        // A part of the frame, as the coin tab's count, is found as the frame.
        Node* const node = frameAround(*mark->node);
        if (isPopups || !found.insert(node).second) continue;
        findings.push_back(findingOf(*node, kAboveThePopup, placeOf(extentOf(*node))));
    }
    return findings;
}

GameDimming::GameDimming(const Painting* painting) {
    AlsoLookedFor& named = alsoLookedFor();
    if (named.dimmings.empty()) return;
    std::vector<const Node*> shown;
    // One that lies mostly outside the window, as a drawer that waits to slide in with only its
    // grip showing, dims nothing.
    const Rect window({}, winSize());
    const auto isInTheWindow = [&](Node& node) {
        return visiblePartOf(node).overlapArea(window) >= kLeastDimming * areaOf(window);
    };
    for (Node* node : visibleNodes()) {
        const std::string name = classAndName(*node);
        if (!isShown(*node) || std::ranges::find(named.dimmings, name) == named.dimmings.end() ||
            !isInTheWindow(*node))
            continue;
        shown.push_back(node);
        named.seen.insert(name);
    }
    if (shown.empty()) return;
    marks_ = painting ? painting->marks() : Painting().marks();
    for (std::size_t index = 0; index < marks_.size(); ++index) {
        if (std::ranges::find(shown, marks_[index].node) != shown.end())
            dimming_ = std::ptrdiff_t(index);
    }
}

bool GameDimming::liesOver(Node& node) const {
    if (dimming_ < 0) return false;
    bool isPainted = false;
    for (std::size_t index = 0; index < marks_.size(); ++index) {
        if (!isWithin(*marks_[index].node, node)) continue;
        if (std::ptrdiff_t(index) > dimming_) return false;
        isPainted = true;
    }
    return isPainted;
}

bool waitForRest(Rig& rig, Seconds still, Seconds longest, const std::function<bool()>& enough) {
    std::vector<Rect> last;
    double stillSince = rig.now();
    bool isAtRest = false;
    const auto isReady = [&] {
        if (enough && enough()) return true;
        std::vector<Rect> boxes;
        bool isBusy = false;
        bool isTouchable = false;
        for (Node* node : nodesToReach()) {
            boxes.push_back(extentOf(*node));
            isTouchable = isTouchable || takesTouches(*node);
            for (const Node* up = node; up && !isBusy; up = up->parent()) {
                isBusy = up->actionCount() > 0;
            }
        }
        if (isBusy || boxes != std::exchange(last, boxes)) stillSince = rig.now();
        isAtRest = input().isEnabled() && isTouchable && rig.now() - stillSince >= still;
        return isAtRest;
    };
    try {
        rig.waitUntil(isReady, "the play to come to rest", longest);
    } catch (const Stuck&) {
    }
    return isAtRest;
}
