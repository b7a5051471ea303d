#include "plays/Legibility.h"

#include <glm/geometric.hpp>

#include "engine/Label.h"
#include "engine/RichText.h"
#include "engine/Scene.h"
#include "engine/Window.h"
#include "rig/Search.h"
#include "toolkit/FireworksEffect.h"

namespace {

constexpr int kLeastChange = 6;  // of 255 in a channel: less is the rounding of blended pixels
// The share of a text's changed pixels that change less than its clearest change, past the odd
// stray pixel.
constexpr float kClearest = 0.98f;
constexpr std::size_t kFewestPixels = 8;  // fewer, and the text is hidden by what lies over it

constexpr ContrastRule kTextRule{.least = kLeastTextContrast, .leastShown = 0, .coreShare = 0.5f};
constexpr ContrastRule kShapeRule{.least = kLeastShapeContrast, .leastShown = 0.2f, .coreShare = 0};
// A mark is what changes between the marked and the unmarked look; its soft edges do not count.
constexpr ContrastRule kMarkRule{.least = kLeastShapeContrast, .leastShown = 0, .coreShare = 0.5f};
// A mark of its own against what lies behind it, as a shape, or by its core.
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

float verticalScaleOf(const Node& node) {
    const glm::mat4& toWorld = node.worldTransform();
    return glm::length(glm::vec2(toWorld[1][0], toWorld[1][1]));
}

// The texts that a child is to read: shown, and in the window at least in part.
std::vector<Node*> textsToRead(Node* within) {
    const Rect window({}, winSize());
    std::vector<Node*> texts;
    for (Node* node : nodesToReach()) {
        if (isText(*node) && !isEmpty(visiblePartOf(*node).overlap(window)) &&
            (!within || isWithin(*node, *within))) {
            texts.push_back(node);
        }
    }
    return texts;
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
            text, pixelsOf(visiblePartOf(*text).grown(kInkMargin), pixelsPerUnit, winSize())};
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
    const Rect box = node.worldBox();
    const Color color = node.displayedColor();
    return fmt::format("{} {} {} ({:.1f} {:.1f} {:.1f} {:.1f}) {} {} {} {};",
                       className(typeid(node)), textShownBy(node), pictureOf(node), box.minX(),
                       box.minY(), box.maxX(), box.maxY(), color.r, color.g, color.b, color.a);
}

// The node as it looks, with what meets it on screen.
std::string sceneAround(Node& node, const std::vector<Node*>& visible) {
    const Rect box = visiblePartOf(node);
    std::string scene = lookOf(node);
    for (Node* other : visible) {
        if (other != &node && isShown(*other) && !isEmpty(other->worldBox().overlap(box)))
            scene += lookOf(*other);
    }
    return scene;
}

// The nodes on screen of these classes and names.
std::vector<Node*> namedOnScreen(std::span<const std::string_view> names) {
    const Rect window({}, winSize());
    std::vector<Node*> nodes;
    for (Node* node : visibleNodes()) {
        if (isShown(*node) && std::ranges::find(names, classAndName(*node)) != names.end() &&
            !isEmpty(visiblePartOf(*node).overlap(window))) {
            nodes.push_back(node);
        }
    }
    return nodes;
}

// A mark that fades in or out with what holds it, as the next letter does, is measured once it
// stands whole.
bool isFading(const Node& mark) {
    return mark.displayedColor().a < mark.opacity();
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
    if (const auto* label = dynamic_cast<const Label*>(&text)) size = label->fontSize();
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

std::vector<Finding> smallTexts(float leastHeight, float pixelsPerUnit, Node* within) {
    std::vector<Finding> findings;
    for (Node* text : textsToRead(within)) {
        const float height = drawnHeight(*text, pixelsPerUnit);
        if (height + kRounding >= leastHeight) continue;
        findings.push_back({classAndName(*text), describe(*text), kSmall,
                            fmt::format(": its letters are drawn {:.0f} pixels high, those of the "
                                        "counting game's smallest label {:.0f}",
                                        height, leastHeight)});
    }
    return findings;
}

std::vector<Finding> ContrastMeter::faintTexts(Rig& rig, float pixelsPerUnit, Node* within,
                                               bool measuresSeeThrough) {
    std::vector<Node*> texts = textsToRead(within);
    if (!measuresSeeThrough) {
        std::erase_if(texts, [](Node* text) { return text->displayedColor().a < kOpaque; });
    }
    return faint(rig, pixelsPerUnit, texts, kTextRule);
}

std::vector<Finding> ContrastMeter::faintShapes(Rig& rig, float pixelsPerUnit,
                                                std::span<const std::string_view> names) {
    return faint(rig, pixelsPerUnit, namedOnScreen(names), kShapeRule);
}

std::vector<Finding> ContrastMeter::faintMarks(Rig& rig, float pixelsPerUnit,
                                               std::span<const std::string_view> names,
                                               MarkWeight weight) {
    if (isWashedRed()) return {};
    std::vector<Node*> marks = namedOnScreen(names);
    std::erase_if(marks, [](Node* mark) { return isFading(*mark); });
    for (Node* mark : marks) marksMeasured_.insert(classAndName(*mark));
    return faint(rig, pixelsPerUnit, marks,
                 weight == MarkWeight::AsAShape ? kMarkShapeRule : kMarkCoreRule);
}

std::vector<Finding> ContrastMeter::faintLooks(Rig& rig, float pixelsPerUnit,
                                               const std::vector<MarkedLook>& looks) {
    static const bool isTold = std::getenv("TARSA_CONTRAST") != nullptr;
    std::vector<Finding> findings;
    if (isWashedRed()) return findings;
    const Rect window({}, winSize());
    for (const MarkedLook& look : looks) {
        Node& node = *look.node;
        const Rect visible = visiblePartOf(node);
        const float shown = visible.overlapArea(window);
        if (shown < kLeastInWindow * visible.size.width * visible.size.height) continue;
        const PixelBox box = pixelsOf(visible.overlap(window), pixelsPerUnit, winSize());
        if (box.isEmpty() || isFading(node) ||
            !measured_.insert(look.mark + " " + lookOf(node)).second) {
            continue;
        }

        const Screenshot marked = rig.screenshot(areaOf(box));
        look.unmark();
        const Screenshot plain = rig.screenshot(areaOf(box));
        look.remark();

        const std::optional<float> contrast = contrastIn(marked, plain, kMarkRule);
        if (contrast && isTold) fmt::print("{}: {:.2f}:1\n", look.mark, *contrast);
        if (!contrast || *contrast >= kMarkRule.least) continue;
        findings.push_back({classAndName(node), describe(node), kFaint,
                            fmt::format(": {} stands {:.1f}:1 against {}, short of {}:1", look.mark,
                                        *contrast, look.unmarked, kMarkRule.least)});
    }
    return findings;
}

std::vector<Finding> ContrastMeter::faint(Rig& rig, float pixelsPerUnit,
                                          const std::vector<Node*>& nodes,
                                          const ContrastRule& rule) {
    const std::vector<Node*> visible = visibleNodes();
    std::vector<Node*> unmeasured;
    for (Node* node : nodes) {
        if (measured_.insert(sceneAround(*node, visible)).second) unmeasured.push_back(node);
    }
    // With TARSA_CONTRAST set, each figure is printed, also where it is enough.
    static const bool isTold = std::getenv("TARSA_CONTRAST") != nullptr;
    std::vector<Finding> findings;
    for (const std::vector<Placed>& set : apart(unmeasured, pixelsPerUnit)) {
        std::vector<Screenshot> drawn;
        for (const Placed& placed : set) drawn.push_back(rig.screenshot(areaOf(placed.box)));
        std::vector<int> opacities;
        for (const Placed& placed : set) {
            opacities.push_back(placed.node->opacity());
            if (rule.hidesWhole) {
                placed.node->setVisible(false);
            } else {
                placed.node->setOpacity(0);
            }
        }
        for (std::size_t index = 0; index < set.size(); ++index) {
            const Screenshot behind = rig.screenshot(areaOf(set[index].box));
            const std::optional<float> contrast = contrastIn(drawn[index], behind, rule);
            Node& node = *set[index].node;
            if (contrast && isTold) fmt::print("{}: {:.2f}:1\n", describe(node), *contrast);
            if (!contrast || *contrast >= rule.least) continue;
            findings.push_back({classAndName(node), describe(node), kFaint,
                                fmt::format(": {:.1f}:1 against what lies behind it, short of {}:1",
                                            *contrast, rule.least)});
        }
        for (std::size_t index = 0; index < set.size(); ++index) {
            set[index].node->setOpacity(opacities[index]);
            set[index].node->setVisible(true);
        }
    }
    return findings;
}
