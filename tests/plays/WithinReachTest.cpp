// At the start of every level of every game, at the three window shapes that the school is looked
// at in, no text and nothing to be touched lies outside the window, or under the back arrow or the
// progress dots. The design is 1800 high at every shape, so what changes is the visible width.
#include <vector>

#include <gmock/gmock.h>

#include "engine/ClippingNode.h"
#include "engine/Input.h"
#include "engine/Label.h"
#include "engine/RichText.h"
#include "engine/Stage.h"
#include "engine/ui/Layout.h"
#include "rig/Rig.h"
#include "toolkit/ProgressIndicator.h"
#include "toolkit/ZaveDorovuBackButton.h"

namespace {

struct WindowShape {
    int width;
    int height;
};

constexpr WindowShape kShapes[] = {{1280, 900}, {1024, 768}, {1920, 1080}};
constexpr Seconds kStillTime = 1;        // longer than the pauses between the steps of an entrance
constexpr Seconds kLongestEntrance = 8;  // after which what still moves is taken where it is
constexpr float kTolerance = 4;          // design units: soft edges and rounding
constexpr float kScreenWide = 0.9f;  // of the window's area: a listener that tests places itself

// What lies there on purpose. `whenWhollyOutside` spares only a node that the window does not show
// at all, as one that waits beyond an edge to slide in; otherwise every finding of it is spared.
struct Exception {
    std::string_view game;
    std::string_view node;  // a part of the node's description
    bool whenWhollyOutside;
    std::string_view reason;
};

constexpr std::string_view kFlyingInsects =
    "the insects fly about the whole field and out at its edges, and are caught wherever they are";
constexpr std::string_view kTracingSurface =
    "a tracing surface hears touches beyond its paper, so that a stroke that slips off goes on";

constexpr Exception kExceptions[] = {
    {"SentenceBridge", "Label", true,
     "the sentences still to come wait on the bridge beyond the right edge, which scrolls them in"},
    {"PatternTrain", "patterntrain::Box", true,
     "the next pattern's cards wait below the lower edge, to rise when it comes"},
    {"PlaceValue", "nextTank", true, "the next problem's tanks wait beyond the right edge"},
    {"DoraVira", "Label", false,
     "the word bubbles fall from above the upper edge through the whole sky, past the back arrow"},
    {"MovingInsects", "countfield::Insect", false, kFlyingInsects},
    {"NumberTracing", "countfield::Insect", false, kFlyingInsects},
    {"NumberTracing", "tracefield::TraceField", false, kTracingSurface},
    {"NumberTracingExt", "tracefield::TraceField", false, kTracingSurface},
    {"TutorialTrace", "tutorialtrace::ScratchField", false, kTracingSurface},
};

// What fails on the main line today, until the game's layout is mended: the game, the level (with
// its parameter after a blank, if it has one), the window shape and the node. Whoever mends a
// game's layout takes its lines out; a line that no longer fails fails the test.
struct KnownFailure {
    std::string_view game;
    std::string_view level;
    std::string_view shape;
    std::string_view node;  // its description, or its class for all of that class

    bool names(const std::string& description) const {
        return description == node ||
               (description.starts_with(node) && description[node.size()] == ' ');
    }
};

// None today; a vector, so that the list may be empty.
const std::vector<KnownFailure> kKnownFailures{};

std::string shapeName(const WindowShape& shape) {
    return fmt::format("{}x{}", shape.width, shape.height);
}

std::string levelName(const PlayableLevel& level) {
    return level.parameter.empty() ? fmt::format("{}", level.level)
                                   : fmt::format("{} {}", level.level, level.parameter);
}

bool isShown(const Node& node) {
    return node.displayedColor().a > 0;
}

std::string textShownBy(const Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node)) return label->text();
    if (const auto* rich = dynamic_cast<const RichText*>(&node)) {
        std::string text;
        for (const TextRun& run : rich->runs()) text += run.text;
        return text;
    }
    return {};
}

bool isText(const Node& node) {
    return textShownBy(node).find_first_not_of(" \n\t") != std::string::npos;
}

// By its class and what it shows, or failing that what its first part shows (a text before a
// picture): these stay when a layout changes.
std::string describe(Node& node) {
    std::string name = className(typeid(node));
    if (!node.name().empty()) name += " " + node.name();
    const std::vector<Node*> parts = visibleNodes(&node);
    const auto text = std::ranges::find_if(parts, [](const Node* part) { return isText(*part); });
    if (text != parts.end()) return fmt::format("{} '{}'", name, textShownBy(**text));
    for (const Node* part : parts) {
        if (!pictureOf(*part).empty()) return fmt::format("{} '{}'", name, pictureOf(*part));
    }
    return name;
}

bool isEmpty(const Rect& box) {
    return box.size.width <= 0 || box.size.height <= 0;
}

bool holds(const Rect& outer, const Rect& inner) {
    return outer.minX() <= inner.minX() && inner.maxX() <= outer.maxX() &&
           outer.minY() <= inner.minY() && inner.maxY() <= outer.maxY();
}

// What a child sees of a node: its own box, or that of what it holds when it has no size itself.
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

Rect worldBoxOf(const Node& node, const Rect& local) {
    Rect box = Rect::around(node.toWorld(local.origin), {});
    for (const Vec2 corner : {Anchor::TopLeft, Anchor::TopRight, Anchor::BottomRight}) {
        box = box.united(Rect::around(node.toWorld(local.at(corner)), {}));
    }
    return box;
}

// The part of the world that the clipping nodes and layouts above the node let show.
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

struct Finding {
    std::string node;
    std::string fault;
    Rect box;
    bool isWhollyOutside = false;
};

// The nodes to be seen or touched, each once, with the frame's own parts left out.
std::vector<Node*> nodesToReach() {
    std::vector<Node*> frame;
    for (Node* node : visibleNodes()) {
        if (dynamic_cast<ZaveDorovuBackButton*>(node) || dynamic_cast<ProgressIndicator*>(node)) {
            for (Node* part : visibleNodes(node)) frame.push_back(part);
        }
    }
    std::vector<Node*> nodes;
    for (Node* node : visibleNodes()) {
        if (isShown(*node) && (isText(*node) || takesTouches(*node)) &&
            std::ranges::find(frame, node) == frame.end()) {
            nodes.push_back(node);
        }
    }
    return nodes;
}

// Where the back arrow and the dots lie, for what must not lie under them.
std::vector<std::pair<std::string, Rect>> frameCovers() {
    std::vector<std::pair<std::string, Rect>> covers;
    for (Node* node : visibleNodes()) {
        if (!isShown(*node)) continue;
        if (dynamic_cast<ZaveDorovuBackButton*>(node)) {
            covers.emplace_back("the back arrow", node->worldBox());
        } else if (dynamic_cast<ProgressIndicator*>(node)) {
            covers.emplace_back("the dots", extentOf(*node));
        }
    }
    return covers;
}

using Covers = std::vector<std::pair<std::string, Rect>>;

std::vector<Finding> faultsOf(Node& node, const Covers& covers) {
    const Rect window({}, winSize());
    Rect box = extentOf(node);
    if (box.size.width * box.size.height >= kScreenWide * window.size.width * window.size.height) {
        return {};
    }
    if (const std::optional<Rect> clip = clipAbove(node)) {
        box = box.overlap(*clip);
        if (isEmpty(box)) return {};  // the clip hides it whole
    }
    if (!holds(window.grown(kTolerance), box)) {
        return {{describe(node), "outside the window", box,
                 isEmpty(window.grown(-kTolerance).overlap(box))}};
    }
    std::vector<Finding> faults;
    for (const auto& [cover, area] : covers) {
        if (!isEmpty(area.grown(-kTolerance).overlap(box))) {
            faults.push_back({describe(node), "under " + cover, box});
        }
    }
    return faults;
}

std::vector<Finding> lookAtTheScreen() {
    const Covers covers = frameCovers();
    std::vector<Finding> findings;
    std::set<const Node*> faulty;  // a piece's own text is not found at fault again
    for (Node* node : nodesToReach()) {
        const auto isInFaultyPiece = [&] {
            for (const Node* up = node->parent(); up; up = up->parent()) {
                if (faulty.contains(up)) return true;
            }
            return false;
        };
        if (isInFaultyPiece()) continue;
        const std::vector<Finding> faults = faultsOf(*node, covers);
        if (!faults.empty()) faulty.insert(node);
        findings.insert(findings.end(), faults.begin(), faults.end());
    }
    return findings;
}

class WithinReach : public testing::TestWithParam<std::tuple<std::string, WindowShape>> {
protected:
    void SetUp() override {
        rig.emplace(RigOptions{.width = shape().width, .height = shape().height});
        rig->waitForTitle();
    }

    void TearDown() override {
        rig.reset();
        EXPECT_EQ(Object::liveCount(), 0) << "nodes were leaked";
    }

    const std::string& game() const { return std::get<0>(GetParam()); }
    const WindowShape& shape() const { return std::get<1>(GetParam()); }

    // Once the play takes touches and what it shows has come to rest, with nothing still to do.
    // Some pieces move for ever; those are taken where they are after a while.
    void waitForTheFirstTouch() {
        rig->waitForGame();
        std::vector<Rect> last;
        double stillSince = rig->now();
        const auto isReady = [&] {
            std::vector<Rect> boxes;
            bool isBusy = false;
            for (Node* node : nodesToReach()) {
                boxes.push_back(extentOf(*node));
                for (const Node* up = node; up && !isBusy; up = up->parent()) {
                    isBusy = up->actionCount() > 0;
                }
            }
            if (isBusy || boxes != std::exchange(last, boxes)) stillSince = rig->now();
            return input().isEnabled() && rig->now() - stillSince >= kStillTime;
        };
        try {
            rig->waitUntil(isReady, "the play to come to rest", kLongestEntrance);
        } catch (const Stuck&) {
        }
    }

    bool isExcepted(const Finding& finding) const {
        return std::ranges::any_of(kExceptions, [&](const Exception& exception) {
            return exception.game == game() &&
                   finding.node.find(exception.node) != std::string::npos &&
                   (!exception.whenWhollyOutside || finding.isWhollyOutside);
        });
    }

    // Answers whether it was known.
    bool noteKnown(const std::string& level, const Finding& finding) {
        for (const KnownFailure& known : kKnownFailures) {
            if (known.game == game() && known.level == level && known.shape == shapeName(shape()) &&
                known.names(finding.node)) {
                stillFailing.insert(&known);
                return true;
            }
        }
        return false;
    }

    void expectNoStaleKnownFailures() {
        for (const KnownFailure& known : kKnownFailures) {
            if (known.game == game() && known.shape == shapeName(shape()) &&
                !stillFailing.contains(&known)) {
                ADD_FAILURE() << game() << " level " << known.level << " at " << known.shape << ": "
                              << known.node
                              << " is within reach now; take it off the known failures";
            }
        }
    }

    std::optional<Rig> rig;
    std::set<const KnownFailure*> stillFailing;
};

TEST_P(WithinReach, AtTheStartOfEveryLevel) {
    const std::vector<PlayableLevel> levels = playableLevels().at(game());
    for (const PlayableLevel& level : levels) {
        const std::string name = levelName(level);
        rig->launch(game(), level.level, level.parameter);
        waitForTheFirstTouch();
        for (const Finding& finding : lookAtTheScreen()) {
            if (isExcepted(finding) || noteKnown(name, finding)) continue;
            const Rect& box = finding.box;
            ADD_FAILURE() << fmt::format(
                "{} level {} at {}: {} is {}, at ({:.0f}, {:.0f}) to "
                "({:.0f}, {:.0f}) in a window of {:.0f} x {:.0f}",
                game(), name, shapeName(shape()), finding.node, finding.fault, box.minX(),
                box.minY(), box.maxX(), box.maxY(), winSize().width, winSize().height);
        }
        rig->leavePlay();
    }
    expectNoStaleKnownFailures();
}

INSTANTIATE_TEST_SUITE_P(Pack, WithinReach,
                         testing::Combine(testing::ValuesIn(gamesWithPlayers()),
                                          testing::ValuesIn(kShapes)),
                         [](const auto& info) {
                             return std::get<0>(info.param) + "_" +
                                    shapeName(std::get<1>(info.param));
                         });

}  // namespace
