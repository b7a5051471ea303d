#include "plays/Legibility.h"

#include <functional>
#include <glm/geometric.hpp>
#include <ranges>

#include "engine/CharMapLabel.h"
#include "engine/ColorLayer.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "engine/ParticleSystem.h"
#include "engine/RichText.h"
#include "engine/Scene.h"
#include "engine/Window.h"
#include "rig/Search.h"
#include "toolkit/DeviceSpec.h"
#include "toolkit/FireworksEffect.h"
#include "toolkit/Fonts.h"
#include "tracing/TraceGlyphNode.h"

namespace {

constexpr int kLeastChange = 6;  // of 255 in a channel: less is the rounding of blended pixels
// The share of a text's changed pixels that change less than its clearest change, past the odd
// stray pixel.
constexpr float kClearest = 0.98f;
constexpr std::size_t kFewestPixels = 8;  // fewer, and the text is hidden by what lies over it

constexpr ContrastRule kTextRule{
    .least = kLeastTextContrast, .leastShown = 0, .coreShare = 0.5f, .readsInk = true};
// A shape is left out whole, as a wooden piece that draws nothing itself but its pictures.
constexpr ContrastRule kShapeRule{
    .least = kLeastShapeContrast, .leastShown = 0.2f, .coreShare = 0, .hidesWhole = true};
// A mark is what changes between the marked and the unmarked look; its soft edges do not count.
constexpr ContrastRule kMarkRule{.least = kLeastShapeContrast, .leastShown = 0, .coreShare = 0.5f};
// A mark of its own against what lies behind it, as a shape, or by its core; a thin shape to tell
// apart, as a drawn line, by its core too.
constexpr ContrastRule kMarkShapeRule{
    .least = kLeastShapeContrast, .leastShown = 0.2f, .coreShare = 0, .hidesWhole = true};
constexpr ContrastRule kMarkCoreRule{
    .least = kLeastShapeContrast, .leastShown = 0, .coreShare = 0.5f, .hidesWhole = true};
// Design units beyond a text's box that its outline, shadow or overhanging letters may reach.
constexpr float kInkMargin = 8;
constexpr float kRounding = 0.5f;  // of a pixel
// Of a marked node's box: less in the window, and it is sliding in or out, and is passed over.
constexpr float kLeastInWindow = 0.5f;

float linear(std::uint8_t channel) {
    const float value = channel / 255.0f;
    return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
}

float luminance(Color color) {
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

int changeBetween(Color a, Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// In the rows of a screenshot, from the top.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool isEmpty() const { return right <= left || bottom <= top; }
    bool overlaps(const PixelBox& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};

PixelBox pixelsOf(const Rect& box, float pixelsPerUnit, Size window) {
    const int width = int(std::lround(window.width * pixelsPerUnit));
    const int height = int(std::lround(window.height * pixelsPerUnit));
    const auto column = [&](float x) { return std::clamp(int(x * pixelsPerUnit), 0, width); };
    const auto row = [&](float y) {
        return std::clamp(height - int(y * pixelsPerUnit), 0, height);
    };
    return {column(box.minX()), row(box.maxY()), column(box.maxX()), row(box.minY())};
}

WindowArea areaOf(const PixelBox& box) {
    return {box.left, box.top, box.right - box.left, box.bottom - box.top};
}

// The contrast of a text's own pixels in `drawn` against the same pixels in `behind`, where it is
// not drawn: over those that change at least the rule's share of the clearest change, so that a
// text's soft edges do not lower it. Nothing when fewer of its pixels show than the rule's share of
// the area, or than a few.
std::optional<float> contrastIn(const Screenshot& drawn, const Screenshot& behind,
                                const ContrastRule& rule) {
    struct Pixel {
        int change;
        float contrast;
    };
    std::vector<Pixel> pixels;
    for (std::size_t index = 0; index < drawn.pixels.size(); ++index) {
        const Color own = drawn.pixels[index];
        const Color under = behind.pixels.at(index);
        const int change = changeBetween(own, under);
        if (change >= kLeastChange) pixels.push_back({change, contrastRatio(own, under)});
    }
    if (pixels.size() < std::max(kFewestPixels, std::size_t(rule.leastShown * drawn.pixels.size())))
        return std::nullopt;
    std::ranges::sort(pixels, {}, &Pixel::change);
    const int clearest = pixels[std::size_t(float(pixels.size() - 1) * kClearest)].change;
    std::vector<float> core;
    for (const Pixel& pixel : pixels) {
        if (float(pixel.change) >= rule.coreShare * float(clearest)) core.push_back(pixel.contrast);
    }
    const auto middle = core.begin() + std::ptrdiff_t(core.size() / 2);
    std::ranges::nth_element(core, middle);
    return *middle;
}

// A letter's pixel is hidden where what lies over it takes away more than this share of the change
// that the letter makes when it is drawn above everything: a see-through glow or wash does not.
constexpr float kHiddenBelow = 0.5f;
// Of a text's letters: more hidden, and a child cannot read it whole; at least this, and the text
// is not seen at all.
constexpr float kMostHidden = 0.05f;
constexpr float kWhollyHidden = 0.98f;
// Of a text's box that a copy of it covers, to be read in its place.
constexpr float kCopyShare = 0.8f;
constexpr float kSpillTolerance = 4;     // design units: a letter's soft edge
constexpr std::size_t kFewestSpilt = 3;  // pixels of letters off a card: the odd stray one

// What a text's letters are, read from three frames of the same area: as drawn, with the text
// drawn above everything, and without it. Its letters are the pixels that it changes when drawn
// above everything at least `coreShare` of its clearest change, within `within`, the part of the
// area that the clips above it let show.
struct Ink {
    std::size_t letters = 0;
    std::size_t hidden = 0;
    PixelBox reach;  // of its letters, in the area's rows
    // The letters' pixels that the frame shows, in the area's columns and rows.
    std::vector<std::pair<int, int>> shown;
};

Ink inkIn(const Screenshot& drawn, const Screenshot& onTop, const Screenshot& behind,
          const PixelBox& within, float coreShare) {
    std::vector<int> changes;
    for (std::size_t index = 0; index < onTop.pixels.size(); ++index) {
        const int change = changeBetween(onTop.pixels[index], behind.pixels.at(index));
        if (change >= kLeastChange) changes.push_back(change);
    }
    Ink ink;
    if (changes.size() < kFewestPixels) return ink;
    std::ranges::sort(changes);
    const int clearest = changes[std::size_t(float(changes.size() - 1) * kClearest)];
    const int core = std::max(kLeastChange, int(coreShare * float(clearest)));
    ink.reach = {onTop.width, onTop.height, 0, 0};
    for (int y = within.top; y < within.bottom; ++y) {
        for (int x = within.left; x < within.right; ++x) {
            const int own = changeBetween(onTop.at(x, y), behind.at(x, y));
            if (own < core) continue;
            ++ink.letters;
            if (float(changeBetween(drawn.at(x, y), behind.at(x, y))) < kHiddenBelow * float(own)) {
                ++ink.hidden;
            } else {
                ink.shown.emplace_back(x, y);
            }
            ink.reach = {std::min(ink.reach.left, x), std::min(ink.reach.top, y),
                         std::max(ink.reach.right, x + 1), std::max(ink.reach.bottom, y + 1)};
        }
    }
    return ink;
}

// Gives the nodes, with all that they hold, one value of a property of their look for a while,
// and then each its own back: a global z-order above everything, or black.
template <auto Get, auto Set>
class ForAWhile {
public:
    using Value = std::invoke_result_t<decltype(Get), const Node&>;

    ForAWhile(const std::vector<Node*>& nodes, Value value) {
        for (Node* node : nodes) {
            for (Node* part : visibleNodes(node)) {
                was_.emplace_back(part, std::invoke(Get, *part));
                std::invoke(Set, *part, value);
            }
        }
    }
    // Backwards, so that a node met twice ends as it was.
    ~ForAWhile() {
        for (auto [node, value] : std::views::reverse(was_)) std::invoke(Set, *node, value);
    }
    ForAWhile(const ForAWhile&) = delete;
    ForAWhile& operator=(const ForAWhile&) = delete;

private:
    std::vector<std::pair<Node*, Value>> was_;
};

// Above everything else drawn.
struct Raised : ForAWhile<&Node::globalZOrder, &Node::setGlobalZOrder> {
    explicit Raised(const std::vector<Node*>& nodes)
        : ForAWhile(nodes, std::numeric_limits<float>::max()) {}
};

// Drawn in black.
struct Darkened : ForAWhile<&Node::color, &Node::setColor> {
    explicit Darkened(const std::vector<Node*>& nodes) : ForAWhile(nodes, Color::Black) {}
};

PixelBox relativeTo(const PixelBox& box, const PixelBox& area) {
    return {std::clamp(box.left - area.left, 0, area.right - area.left),
            std::clamp(box.top - area.top, 0, area.bottom - area.top),
            std::clamp(box.right - area.left, 0, area.right - area.left),
            std::clamp(box.bottom - area.top, 0, area.bottom - area.top)};
}

// The piece that the node is or lies in: a key, a card, a button, or a card that a child must see.
Node* pieceOf(Node& node) {
    for (Node* up = &node; up; up = up->parent()) {
        if (takesTouches(*up) || isPieceToSee(*up))
            return isScreenWide(*up) || isEmpty(up->worldBox()) ? nullptr : up;
    }
    return nullptr;
}

// What a piece draws about its texts: its own box where it is a picture, and those of the
// pictures that it holds.
std::optional<Rect> drawnAreaOf(Node& piece) {
    std::optional<Rect> area;
    for (Node* part : visibleNodes(&piece)) {
        const bool draws = !pictureOf(*part).empty() || dynamic_cast<NineSlice*>(part) ||
                           dynamic_cast<ColorLayer*>(part);
        if (!draws || !isShown(*part) || isEmpty(part->worldBox())) continue;
        const Rect box = visiblePartOf(*part);
        area = area ? area->united(box) : box;
    }
    return area;
}

// The key or card that a text is written on: the piece that it lies in, where the text stands
// within what the piece draws (a caption beside a piece is not written on it).
Node* cardUnder(Node& text) {
    Node* const piece = text.parent() ? pieceOf(*text.parent()) : nullptr;
    if (!piece) return nullptr;
    const std::optional<Rect> area = drawnAreaOf(*piece);
    return area && area->contains(visiblePartOf(text).middle()) ? piece : nullptr;
}

// The frame of a text's area without the key or card that it is written on, and with the card
// drawn in black: a pixel that changes in either is the card's, also where the card is of the
// colour of what lies behind it, which leaving it out does not change.
struct CardFrames {
    const Screenshot& without;
    const Screenshot& dark;
};

// The letters of a text that lie off what its card draws: the pixels of the area that are the
// card's, grown by a letter's soft edge. Those beyond the card's pictures are off it too, even
// where nothing else is drawn.
struct Spill {
    std::size_t letters = 0;
    int reach = 0;  // in pixels, beyond the card's drawn pixels
};

Spill spillIn(const Ink& ink, const Screenshot& withCard, const CardFrames& card, int softEdge) {
    const auto isCard = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= withCard.width || y >= withCard.height) return false;
        const Color drawn = withCard.at(x, y);
        return changeBetween(drawn, card.without.at(x, y)) >= kLeastChange ||
               changeBetween(drawn, card.dark.at(x, y)) >= kLeastChange;
    };
    // How far the pixel lies from the card, looked for up to `most` pixels away.
    const auto distance = [&](int x, int y, int most) {
        for (int step = 0; step <= most; ++step) {
            for (int dy = -step; dy <= step; ++dy) {
                for (int dx = -step; dx <= step; ++dx) {
                    if (std::max(std::abs(dx), std::abs(dy)) == step && isCard(x + dx, y + dy))
                        return step;
                }
            }
        }
        return most + 1;
    };
    Spill spill;
    const int most = softEdge * 4;
    for (const auto& [x, y] : ink.shown) {
        const int away = distance(x, y, most);
        if (away <= softEdge) continue;
        ++spill.letters;
        spill.reach = std::max(spill.reach, away - softEdge);
    }
    return spill;
}

// An effect that passes over a text: what moves or fades, a burst of rays or particles, itself or
// with what holds it.
bool isPassing(const Node& node) {
    for (const Node* up = &node; up; up = up->parent()) {
        if (up->actionCount() > 0 || dynamic_cast<const ParticleSystem*>(up) ||
            dynamic_cast<const FireworksEffect*>(up)) {
            return true;
        }
    }
    return false;
}

// What is painted after the text, over it, and is no part of it: topmost first.
std::vector<Node*> paintedOver(Node& text) {
    const std::vector<Node*> order = inPaintingOrder();
    const auto own = std::ranges::find(order, &text);
    std::vector<Node*> over;
    if (own == order.end()) return over;
    const Rect box = visiblePartOf(text);
    for (auto later = order.end(); std::next(own) != later;) {
        Node& other = **--later;
        // What has no box of its own, as particles or lines, may draw anywhere.
        const Rect otherBox = other.worldBox();
        const bool meets = isEmpty(otherBox) || !isEmpty(visiblePartOf(other).overlap(box));
        if (!isWithin(other, text) && !isWithin(text, other) && isShown(other) && meets)
            over.push_back(&other);
    }
    return over;
}

// A text drawn again over itself, as a darker copy that rises onto a gauge or a card's word over
// the slot's: the copy is what is read.
bool isUnderItsCopy(Node& text, const std::vector<Node*>& over) {
    const Rect box = visiblePartOf(text);
    return std::ranges::any_of(over, [&](Node* other) {
        return isText(*other) && textShownBy(*other) == textShownBy(text) &&
               visiblePartOf(*other).overlapArea(box) >=
                   kCopyShare * box.size.width * box.size.height;
    });
}

// A text that lies under its own copy, as the shadow that a title is laid on, is no text of its
// own: the copy is read, and measured against what lies behind it, the shadow with the rest.
bool isReadFromItsCopy(Node* text) {
    return isUnderItsCopy(*text, paintedOver(*text));
}

std::string describeAll(const std::vector<Node*>& nodes) {
    std::vector<std::string> names;
    for (Node* node : nodes) {
        if (names.size() < 2) names.push_back(describe(*node));
    }
    return names.empty() ? "what is drawn over it" : fmt::format("{}", fmt::join(names, ", "));
}

// Reads a text's letters from the frame drawn with the text above everything, to find what hides
// them and where they reach.
class InkReader {
public:
    InkReader(Rig& rig, float pixelsPerUnit, float coreShare)
        : rig_(rig), pixelsPerUnit_(pixelsPerUnit), coreShare_(coreShare) {}

    // `card`: the frame without the texts, and without the keys or cards that they are written
    // on or with those drawn black.
    std::vector<Finding> faultsOf(Node& text, const PixelBox& area, const Screenshot& drawn,
                                  const Screenshot& onTop, const Screenshot& behind,
                                  const CardFrames& card) const {
        const std::optional<Rect> clip = clipAbove(text);
        const PixelBox within =
            relativeTo(clip ? pixelsOf(*clip, pixelsPerUnit_, winSize()) : area, area);
        const Ink ink = inkIn(drawn, onTop, behind, within, coreShare_);
        std::vector<Finding> findings;
        if (ink.letters < kFewestPixels) return findings;
        if (std::optional<std::string> hidden = hiddenPart(text, area, ink, onTop, behind, within))
            findings.push_back({classAndName(text), describe(text), kHiddenInPart, *hidden});
        if (std::optional<std::string> spill = spillOf(text, ink, behind, card))
            findings.push_back({classAndName(text), describe(text), kSpillingOut, *spill});
        return findings;
    }

    // Whether the text, drawn above everything, changes any pixel of the frame that the clips
    // above it let show: a full stop of a few pixels does.
    bool showsLetters(Node& text, const PixelBox& area, const Screenshot& onTop,
                      const Screenshot& behind) const {
        const std::optional<Rect> clip = clipAbove(text);
        const PixelBox within =
            relativeTo(clip ? pixelsOf(*clip, pixelsPerUnit_, winSize()) : area, area);
        for (int y = within.top; y < within.bottom; ++y) {
            for (int x = within.left; x < within.right; ++x) {
                if (changeBetween(onTop.at(x, y), behind.at(x, y)) >= kLeastChange) return true;
            }
        }
        return false;
    }

private:
    // Letters that what stands over them hides in part. A text hidden whole, under a page or a
    // panel, is not seen, as one that is not shown; one under its own copy is read from the copy;
    // an effect passing over it does not hide it; and a piece over a piece is the pieces' rule.
    std::optional<std::string> hiddenPart(Node& text, const PixelBox& area, const Ink& ink,
                                          const Screenshot& onTop, const Screenshot& behind,
                                          const PixelBox& within) const {
        float share = float(ink.hidden) / float(ink.letters);
        if (share <= kMostHidden || share >= kWhollyHidden) return std::nullopt;
        std::vector<Node*> over = paintedOver(text);
        if (isUnderItsCopy(text, over)) return std::nullopt;
        std::vector<Node*> passing;
        for (Node* node : over) {
            if (isPassing(*node)) passing.push_back(node);
        }
        std::erase_if(over, [](Node* node) { return isPassing(*node); });
        if (!passing.empty()) {
            for (Node* node : passing) node->setVisible(false);
            const Screenshot still = rig_.screenshot(areaOf(area));
            for (Node* node : passing) node->setVisible(true);
            const Ink stillInk = inkIn(still, onTop, behind, within, coreShare_);
            share = float(stillInk.hidden) / float(std::max<std::size_t>(stillInk.letters, 1));
            if (share <= kMostHidden) return std::nullopt;
        }
        // What the text's own piece draws over it, as a badge or a sticker on its card, is no
        // piece over a piece: the pieces' rule weighs only pieces apart from each other.
        Node* const own = pieceOf(text);
        const auto isAnotherPiece = [own](Node* node) {
            Node* const piece = pieceOf(*node);
            return piece && !isWithin(*piece, *own) && !isWithin(*own, *piece);
        };
        if (own && !over.empty() && std::ranges::all_of(over, isAnotherPiece)) return std::nullopt;
        return fmt::format(": {:.0f} % of its letters lie under {}", share * 100,
                           describeAll(over));
    }

    // Against the card's own pixels.
    std::optional<std::string> spillOf(Node& text, const Ink& ink, const Screenshot& behind,
                                       const CardFrames& frames) const {
        Node* const card = cardUnder(text);
        if (!card) return std::nullopt;
        const int softEdge = int(std::ceil(kSpillTolerance * pixelsPerUnit_));
        const Spill spill = spillIn(ink, behind, frames, softEdge);
        if (spill.letters < kFewestSpilt || drawsNothing(*card)) return std::nullopt;
        return fmt::format(
            ": {} of its letters' pixels lie off the {} that it is written on, "
            "{} pixels away at most",
            spill.letters, describe(*card), spill.reach);
    }

    // A holder that draws nothing of its own, as a word's touch area while its light is off, is no
    // card that letters can spill from: none of the pixels of its box change when it is left out of
    // the frame or drawn black, its texts left out.
    bool drawsNothing(Node& card) const {
        const Rect window({}, winSize());
        const PixelBox box =
            pixelsOf(visiblePartOf(card).overlap(window), pixelsPerUnit_, winSize());
        if (box.isEmpty()) return true;
        std::vector<std::pair<Node*, int>> texts;
        for (Node* part : visibleNodes(&card)) {
            if (isText(*part)) texts.emplace_back(part, part->opacity());
        }
        for (auto [text, opacity] : texts) text->setOpacity(0);
        const Screenshot drawn = rig_.screenshot(areaOf(box));
        card.setVisible(false);
        const Screenshot without = rig_.screenshot(areaOf(box));
        card.setVisible(true);
        const Screenshot dark = [&] {
            const Darkened darkened({&card});
            return rig_.screenshot(areaOf(box));
        }();
        for (auto [text, opacity] : texts) text->setOpacity(opacity);
        for (std::size_t index = 0; index < drawn.pixels.size(); ++index) {
            const Color own = drawn.pixels[index];
            if (changeBetween(own, without.pixels[index]) >= kLeastChange ||
                changeBetween(own, dark.pixels[index]) >= kLeastChange) {
                return false;
            }
        }
        return true;
    }

    Rig& rig_;
    float pixelsPerUnit_;
    float coreShare_;
};

float verticalScaleOf(const Node& node) {
    const glm::mat4& toWorld = node.worldTransform();
    return glm::length(glm::vec2(toWorld[1][0], toWorld[1][1]));
}

// The texts that a child is to read: shown, in the window at least in part, and not under a
// dimming of the game's own.
std::vector<Node*> textsToRead(Node* within) {
    const Rect window({}, winSize());
    const GameDimming dimming;
    std::vector<Node*> texts;
    for (Node* node : nodesToReach()) {
        if (isText(*node) && !isEmpty(visiblePartOf(*node).overlap(window)) &&
            (!within || isWithin(*node, *within)) && !dimming.liesOver(*node)) {
            texts.push_back(node);
        }
    }
    return texts;
}

// Where a node to weigh lies: its box as the clips above it let it show, or, for a node of no size
// that draws of its own, as the lines that a child draws, all that the painter's marks of it touch.
Rect weighedPartOf(Node& node) {
    const Rect box = visiblePartOf(node);
    if (!isEmpty(box)) return box;
    const std::optional<Rect> reach = Painting().reachOf(node);
    if (!reach) return box;
    const std::optional<Rect> clip = clipAbove(node);
    return clip ? reach->overlap(*clip) : *reach;
}

struct Placed {
    Node* node;
    PixelBox box;
};

// Sets of texts in which none overlaps another, so that each set can be left out of one frame.
std::vector<std::vector<Placed>> apart(const std::vector<Node*>& texts, float pixelsPerUnit) {
    std::vector<std::vector<Placed>> sets;
    for (Node* text : texts) {
        const Placed placed{
            text, pixelsOf(weighedPartOf(*text).grown(kInkMargin), pixelsPerUnit, winSize())};
        if (placed.box.isEmpty()) continue;
        const auto fits = [&](const std::vector<Placed>& set) {
            return std::ranges::none_of(
                set, [&](const Placed& other) { return other.box.overlaps(placed.box); });
        };
        const auto set = std::ranges::find_if(sets, fits);
        (set == sets.end() ? sets.emplace_back() : *set).push_back(placed);
    }
    return sets;
}

std::string lookOf(Node& node) {
    const Rect box = isEmpty(node.worldBox()) ? weighedPartOf(node) : node.worldBox();
    const Color color = node.displayedColor();
    return fmt::format("{} {} {} ({:.1f} {:.1f} {:.1f} {:.1f}) {} {} {} {};",
                       className(typeid(node)), textShownBy(node), pictureOf(node), box.minX(),
                       box.minY(), box.maxX(), box.maxY(), color.r, color.g, color.b, color.a);
}

// The node as it looks, with what meets it on screen.
std::string sceneAround(Node& node, const std::vector<Node*>& visible) {
    const Rect box = weighedPartOf(node);
    std::string scene = lookOf(node);
    for (Node* other : visible) {
        if (other != &node && isShown(*other) && !isEmpty(other->worldBox().overlap(box)))
            scene += lookOf(*other);
    }
    return scene;
}

// The nodes on screen of these classes and names, but those under a dimming of the game's own.
std::vector<Node*> namedOnScreen(std::span<const std::string_view> names) {
    const Rect window({}, winSize());
    std::vector<Node*> nodes;
    for (Node* node : visibleNodes()) {
        if (isShown(*node) && std::ranges::find(names, classAndName(*node)) != names.end() &&
            !isEmpty(weighedPartOf(*node).overlap(window))) {
            nodes.push_back(node);
        }
    }
    const GameDimming dimming;
    std::erase_if(nodes, [&](Node* node) { return dimming.liesOver(*node); });
    return nodes;
}

// A mark or a shape that fades in or out with what holds it, as the next letter does, or a letter
// at the end of a text that slides past the sides that cut it, is measured once it stands whole.
bool isFading(const Node& mark) {
    const auto* glyph = dynamic_cast<const zavedorovu::tracefield::TraceGlyphNode*>(&mark);
    return mark.displayedColor().a < mark.opacity() || (glyph && glyph->fadesAtAnEnd());
}

// Whether a text's letters lie in the window, but for their soft edges.
bool liesInTheWindow(Node& text) {
    const Rect letters = seenPartOf(text);
    return !isEmpty(letters) && Rect({}, winSize()).grown(kInkMargin).contains(letters.origin) &&
           Rect({}, winSize()).grown(kInkMargin).contains(letters.at(Anchor::TopRight));
}

// A miss washes the whole screen red for a moment, the marks with it.
bool isWashedRed() {
    return findNamed(FireworksEffect::kMissTintName) != nullptr;
}

}  // namespace

float contrastRatio(Color a, Color b) {
    const float one = luminance(a);
    const float other = luminance(b);
    return (std::max(one, other) + 0.05f) / (std::min(one, other) + 0.05f);
}

float drawnHeight(const Node& text, float pixelsPerUnit) {
    float size = 0;
    // As drawn: a label that shrinks to fit its box is drawn smaller than its style asks.
    if (const auto* label = dynamic_cast<const Label*>(&text)) size = label->drawnFontSize();
    // A text of pictures: a character's cell is its em.
    if (const auto* pictured = dynamic_cast<const CharMapLabel*>(&text))
        size = pictured->cell().height;
    // A picture that reads: its letters take a known share of its height.
    if (const PictureText* reads = pictureTextOf(text))
        size = reads->emShare * text.contentSize().height;
    if (const auto* rich = dynamic_cast<const RichText*>(&text)) {
        for (const TextRun& run : rich->runs()) {
            const bool isBlank = run.text.find_first_not_of(" \n\t") == std::string::npos;
            if (!isBlank) size = size > 0 ? std::min(size, run.size) : run.size;
        }
    }
    return size * verticalScaleOf(text) * pixelsPerUnit;
}

float smallestTextHeight(float pixelsPerUnit) {
    float smallest = 0;
    for (Node* text : textsToRead(nullptr)) {
        const float height = drawnHeight(*text, pixelsPerUnit);
        smallest = smallest > 0 ? std::min(smallest, height) : height;
    }
    return smallest;
}

float leastTextHeight(float pixelsPerUnit) {
    return kSmallestTextSize * kGameSize.scaleToFit(winSize()) * pixelsPerUnit;
}

std::vector<Finding> smallTexts(float leastHeight, float pixelsPerUnit, Node* within) {
    std::vector<Finding> findings;
    for (Node* text : textsToRead(within)) {
        const float height = drawnHeight(*text, pixelsPerUnit);
        if (height + kRounding >= leastHeight) continue;
        findings.push_back(
            {classAndName(*text), describe(*text), kSmall,
             fmt::format(": its letters are drawn {:.0f} pixels high, short of {:.0f}", height,
                         leastHeight)});
    }
    return findings;
}

namespace {

// Of what is drawn over what a child counts or reads, what covers it: a passing effect, and over
// a piece, a text or the plate that holds one, as a running total over the lamp that it counts.
bool covers(Node& over, Node& subject, bool isPiece, const std::vector<Node*>& textsOver) {
    if (isPassing(over)) return true;
    if (!isPiece) return false;
    if (isText(over)) return true;
    const Rect plate = over.worldBox();
    return std::ranges::any_of(textsOver, [&](Node* text) {
        const Rect box = visiblePartOf(*text);
        return !isWithin(*text, subject) &&
               plate.overlapArea(box) >= kCopyShare * box.size.width * box.size.height;
    });
}

// A part of a piece named by its class and the start of its name, followed by a number.
bool isNumberedPart(const Node& node, std::span<const std::string_view> counted) {
    const std::string name = classAndName(node);
    return std::ranges::any_of(counted, [&](std::string_view start) {
        return name.size() > start.size() && name.starts_with(start) &&
               name.find_first_not_of("0123456789", start.size()) == std::string::npos;
    });
}

}  // namespace

std::vector<Finding> ContrastMeter::coveredAtRest(Rig& rig, float pixelsPerUnit,
                                                  std::span<const std::string_view> counted) {
    if (isWashedRed()) return {};
    const Rect window({}, winSize());
    std::vector<std::pair<Node*, bool>> subjects;  // and whether it is a piece
    for (Node* text : textsToRead(nullptr)) subjects.emplace_back(text, false);
    const GameDimming dimming;
    for (Node* node : visibleNodes()) {
        const bool isCounted = isNumberedPart(*node, counted);
        if ((isPieceToSee(*node) || isCounted) && isShown(*node) && !dimming.liesOver(*node) &&
            !isEmpty(visiblePartOf(*node).overlap(window)))
            subjects.emplace_back(node, true);
    }
    if (subjects.empty()) return {};
    const Painting painting;
    const std::vector<Painting::Mark>& marks = painting.marks();
    const std::vector<Node*> visible = visibleNodes();
    std::vector<Finding> findings;
    for (const auto& [subject, isPiece] : subjects) {
        const std::ptrdiff_t last = painting.lastMarkOf(*subject);
        if (last < 0) continue;
        const Rect box = weighedPartOf(*subject).overlap(window);
        // What is drawn over it, and no part of it nor what holds it.
        std::vector<Node*> over;
        for (std::size_t index = std::size_t(last) + 1; index < marks.size(); ++index) {
            Node* node = marks[index].node;
            const std::optional<Rect> reach = painting.reachOf(*node);
            if (isWithin(*node, *subject) || isWithin(*subject, *node) || !isShown(*node) ||
                !reach || isEmpty(reach->overlap(box)) ||
                std::ranges::find(over, node) != over.end())
                continue;
            over.push_back(node);
        }
        std::vector<Node*> textsOver;
        for (Node* node : over) {
            if (isText(*node)) textsOver.push_back(node);
        }
        // A text under its own copy is read from the copy, and what lies in another piece, as a
        // card over a card or a fish that swims past another, is the pieces' rule.
        if (!isPiece && isUnderItsCopy(*subject, over)) continue;
        std::vector<Node*> covering;
        for (Node* node : over) {
            Node* const piece = pieceOf(*node);
            const bool isOtherPiece = piece && !isWithin(*subject, *piece);
            if (!isOtherPiece && covers(*node, *subject, isPiece, textsOver))
                covering.push_back(node);
        }
        if (covering.empty()) continue;
        std::string scene = sceneAround(*subject, visible);
        for (Node* node : covering) scene += lookOf(*node);
        if (!measured_.insert("covered " + scene).second) continue;

        const PixelBox pixels = pixelsOf(box, pixelsPerUnit, winSize());
        if (pixels.isEmpty()) continue;
        const WindowArea area = areaOf(pixels);
        const Screenshot drawn = rig.screenshot(area);
        const Screenshot onTop = [&] {
            const Raised raised({subject});
            return rig.screenshot(area);
        }();
        subject->setVisible(false);
        const Screenshot behind = rig.screenshot(area);
        subject->setVisible(true);
        for (Node* node : covering) node->setVisible(false);
        const Screenshot uncovered = rig.screenshot(area);
        for (Node* node : covering) node->setVisible(true);

        std::size_t own = 0;
        std::size_t hidden = 0;
        for (std::size_t index = 0; index < drawn.pixels.size(); ++index) {
            const int change = changeBetween(onTop.pixels[index], behind.pixels[index]);
            if (change < kLeastChange) continue;
            ++own;
            const bool isHidden = float(changeBetween(drawn.pixels[index], behind.pixels[index])) <
                                  kHiddenBelow * float(change);
            if (isHidden &&
                changeBetween(drawn.pixels[index], uncovered.pixels[index]) >= kLeastChange)
                ++hidden;
        }
        if (own < kFewestPixels) continue;
        // One hidden whole, as under a page turned over it, is not seen at all.
        const float share = float(hidden) / float(own);
        if (share <= kMostHidden || share >= kWhollyHidden) continue;
        findings.push_back(
            {classAndName(*subject), describe(*subject), kCovered,
             fmt::format(": {:.0f} % of it lies under {}", share * 100, describeAll(covering))});
    }
    return findings;
}

std::vector<Finding> ContrastMeter::faintTexts(Rig& rig, float pixelsPerUnit, Node* within,
                                               bool measuresSeeThrough) {
    std::vector<Node*> texts = textsToRead(within);
    std::erase_if(texts, isReadFromItsCopy);
    if (!measuresSeeThrough) {
        std::erase_if(texts, [](Node* text) { return text->displayedColor().a < kOpaque; });
    }
    return faint(rig, pixelsPerUnit, texts, kTextRule);
}

std::vector<Finding> ContrastMeter::faintShapes(Rig& rig, float pixelsPerUnit,
                                                std::span<const std::string_view> names,
                                                MarkWeight weight) {
    if (isWashedRed() || names.empty()) return {};
    std::vector<Node*> shapes = namedOnScreen(names);
    std::erase_if(shapes, [](Node* shape) { return isFading(*shape); });
    return faint(rig, pixelsPerUnit, shapes,
                 weight == MarkWeight::AsAShape ? kShapeRule : kMarkCoreRule, &marksMeasured_);
}

std::vector<Finding> ContrastMeter::faintMarks(Rig& rig, float pixelsPerUnit,
                                               std::span<const std::string_view> names,
                                               MarkWeight weight) {
    if (isWashedRed()) return {};
    std::vector<Node*> marks = namedOnScreen(names);
    std::erase_if(marks, [](Node* mark) { return isFading(*mark); });
    return faint(rig, pixelsPerUnit, marks,
                 weight == MarkWeight::AsAShape ? kMarkShapeRule : kMarkCoreRule, &marksMeasured_);
}

std::vector<Finding> ContrastMeter::faintLooks(Rig& rig, float pixelsPerUnit,
                                               const std::vector<MarkedLook>& looks) {
    static const bool isTold = std::getenv("TARSA_CONTRAST") != nullptr;
    std::vector<Finding> findings;
    if (isWashedRed()) return findings;
    const Rect window({}, winSize());
    const GameDimming dimming;
    for (const MarkedLook& look : looks) {
        Node& node = *look.node;
        if (dimming.liesOver(node)) continue;
        const Rect visible = visiblePartOf(node);
        const float shown = visible.overlapArea(window);
        if (shown < kLeastInWindow * visible.size.width * visible.size.height) continue;
        const PixelBox box = pixelsOf(visible.overlap(window), pixelsPerUnit, winSize());
        if (box.isEmpty() || isFading(node)) continue;
        const std::string& kind = look.kind.empty() ? look.mark : look.kind;
        looksShown_.insert(kind);
        if (!measured_.insert(look.mark + " " + lookOf(node)).second) continue;

        const Screenshot marked = rig.screenshot(areaOf(box));
        look.unmark();
        const Screenshot plain = rig.screenshot(areaOf(box));
        look.remark();

        const std::optional<float> contrast = contrastIn(marked, plain, kMarkRule);
        if (contrast) {
            marksMeasured_.insert(look.mark);
            looksMeasured_.insert(kind);
        }
        if (contrast && isTold) fmt::print("{}: {:.2f}:1\n", look.mark, *contrast);
        if (!contrast || *contrast >= kMarkRule.least) continue;
        findings.push_back({classAndName(node), describe(node), kFaint,
                            fmt::format(": {} stands {:.1f}:1 against {}, short of {}:1", look.mark,
                                        *contrast, look.unmarked, kMarkRule.least)});
    }
    return findings;
}

std::vector<std::string> ContrastMeter::looksNeverMeasured() const {
    std::vector<std::string> never;
    std::ranges::set_difference(looksShown_, looksMeasured_, std::back_inserter(never));
    return never;
}

std::vector<Finding> ContrastMeter::faint(Rig& rig, float pixelsPerUnit,
                                          const std::vector<Node*>& nodes, const ContrastRule& rule,
                                          std::set<std::string, std::less<>>* measuredNames) {
    const std::vector<Node*> visible = visibleNodes();
    std::vector<Node*> unmeasured;
    for (Node* node : nodes) {
        if (measured_.insert(sceneAround(*node, visible)).second) unmeasured.push_back(node);
    }
    // With TARSA_CONTRAST set, each figure is printed, also where it is enough.
    static const bool isTold = std::getenv("TARSA_CONTRAST") != nullptr;
    std::vector<Finding> findings;
    const InkReader ink(rig, pixelsPerUnit, rule.coreShare);
    for (const std::vector<Placed>& set : apart(unmeasured, pixelsPerUnit)) {
        std::vector<Node*> nodesOfSet;
        for (const Placed& placed : set) nodesOfSet.push_back(placed.node);
        const auto shoot = [&] {
            std::vector<Screenshot> shots;
            for (const Placed& placed : set) shots.push_back(rig.screenshot(areaOf(placed.box)));
            return shots;
        };
        const std::vector<Screenshot> drawn = shoot();
        std::vector<Screenshot> onTop;
        if (rule.readsInk) {
            const Raised raised(nodesOfSet);
            onTop = shoot();
        }
        std::vector<int> opacities;
        for (Node* node : nodesOfSet) {
            opacities.push_back(node->opacity());
            if (rule.hidesWhole) {
                node->setVisible(false);
            } else {
                node->setOpacity(0);
            }
        }
        const std::vector<Screenshot> behind = shoot();
        std::vector<Screenshot> withoutCards;
        std::vector<Screenshot> darkCards;
        if (rule.readsInk) {
            std::vector<Node*> cards;
            for (Node* node : nodesOfSet) {
                if (Node* card = cardUnder(*node); card && card->isVisible()) cards.push_back(card);
            }
            for (Node* card : cards) card->setVisible(false);
            withoutCards = cards.empty() ? behind : shoot();
            for (Node* card : cards) card->setVisible(true);
            if (!cards.empty()) {
                const Darkened darkened(cards);
                darkCards = shoot();
            }
        }
        for (std::size_t index = 0; index < set.size(); ++index) {
            nodesOfSet[index]->setOpacity(opacities[index]);
            nodesOfSet[index]->setVisible(true);
        }
        for (std::size_t index = 0; index < set.size(); ++index) {
            Node& node = *set[index].node;
            if (rule.readsInk) {
                for (Finding& finding :
                     ink.faultsOf(node, set[index].box, drawn[index], onTop[index], behind[index],
                                  {withoutCards[index],
                                   darkCards.empty() ? behind[index] : darkCards[index]})) {
                    findings.push_back(std::move(finding));
                }
            }
            const std::optional<float> contrast = contrastIn(drawn[index], behind[index], rule);
            if (contrast && measuredNames) measuredNames->insert(classAndName(node));
            if (contrast && isTold) fmt::print("{}: {:.2f}:1\n", describe(node), *contrast);
            // A text that changes nothing in the frame, also drawn above everything, is of the
            // colour of what lies behind it, or washed out to nothing: one hidden whole changes
            // the frame once it is drawn on top, and is passed over, and one whose letters lie
            // beyond the window's edge is the edge's to find.
            if (!contrast && rule.readsInk && liesInTheWindow(node) &&
                !ink.showsLetters(node, set[index].box, onTop[index], behind[index])) {
                findings.push_back({classAndName(node), describe(node), kFaint,
                                    ": none of its letters stands apart from what lies behind "
                                    "them, 1:1"});
                continue;
            }
            if (!contrast || *contrast >= rule.least) continue;
            findings.push_back({classAndName(node), describe(node), kFaint,
                                fmt::format(": {:.1f}:1 against what lies behind it, short of {}:1",
                                            *contrast, rule.least)});
        }
    }
    return findings;
}
