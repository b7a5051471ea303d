#include "toolkit/GameFrame.h"

#include <algorithm>
#include <cmath>

#include "core/CCAppController.h"
#include "toolkit/CompletePopup.h"
#include "toolkit/Reach.h"
#include "toolkit/ToolKey.h"

namespace {

// In window units: how far the frame stands inside a window so large that the margin of the
// glass is less.
constexpr float kLeastFrameMargin = 25;
constexpr float kBackArrowSide = 200;  // of its picture, in window units
constexpr float kSkipFontSize = 100;

// The back arrow and the dots lie within this much of the upper edge, in window units.
float frameBand() {
    return frameMargin() + kBackArrowSide;
}

}  // namespace

// In whole units, so that what the frame draws never falls a rounding short of the margin.
float frameMargin() {
    return std::max(kLeastFrameMargin, std::ceil(windowMarginInWorld()));
}

Ref<Sprite> createBackgroundSprite(std::string_view picture) {
    const Ref<Sprite> background = Sprite::create(picture);
    background->setPosition(winSize().middle());
    background->setScale(background->contentSize().scaleToCover(winSize()));
    background->setBlend(Blend::Opaque);
    return background;
}

Ref<Node> createGameNode(Vec2 anchor) {
    const Ref<Node> gameNode = create<Node>();
    gameNode->apply({.at = winSize().at(anchor),
                     .anchor = anchor,
                     .size = kGameSize,
                     .scale = kGameSize.scaleToFit(winSize())});
    return gameNode;
}

Placement backButtonCorner() {
    const float margin = frameMargin();
    return {.at = {margin, winSize().height - margin}, .anchor = Anchor::TopLeft};
}

ZaveDorovuBackButton* addBackButton(Node& screen) {
    return screen.add(create<ZaveDorovuBackButton>(), backButtonCorner());
}

// One dot's height below the middle of the upper edge, and lower only where the dots' tops would
// stand within the frame's margin of it. Hung by their middle, they move down half a dot's height
// and a little more; hung by their tops, as spelling hangs them, they stand 48 below the edge,
// clear of the margin in any window 600 pixels high or more, and keep their place there.
ProgressIndicator* addProgressIndicator(Node& screen, Vec2 anchor) {
    const Ref<ProgressIndicator> dots = create<ProgressIndicator>();
    const Size window = winSize();
    const float height = dots->height();
    const float y =
        std::min(window.height - height, window.height - frameMargin() - (1 - anchor.y) * height);
    return screen.add(dots, {.at = {window.width / 2, y}, .anchor = anchor});
}

ui::Button* addSkipButton(Node& screen, std::function<void()> onSkip) {
    if (!CCAppController::isDebug()) return nullptr;
    return addTitledSkipButton(screen, "Skip", std::move(onSkip));
}

// On a slab of the adults' tools: bare white, its title stood at 1.9:1 on place value's sky.
ui::Button* addTitledSkipButton(Node& screen, std::string title, std::function<void()> onSkip) {
    const Vec2 corner = winSize().at(Anchor::TopRight) - Vec2{frameMargin(), frameMargin()};
    return addToolKey(screen, std::move(title), {.at = corner, .anchor = Anchor::TopRight},
                      std::move(onSkip), {.textSize = kSkipFontSize});
}

namespace {

Rect windowAreaIn(const Node& node, const Rect& area) {
    const Vec2 low = node.toLocal(area.origin), high = node.toLocal(area.at(Anchor::TopRight));
    return {low, {high.x - low.x, high.y - low.y}};
}

}  // namespace

Rect visibleArea(const Node& node) {
    return windowAreaIn(node, {{}, winSize()});
}

Rect freeArea(const Node& node) {
    const Size window = winSize();
    return windowAreaIn(node, {{}, {window.width, window.height - frameBand()}});
}

Rect GameFrame::visibleArea() const {
    return ::visibleArea(*gameNode);
}

Rect GameFrame::freeArea() const {
    return ::freeArea(*gameNode);
}

Rect GameFrame::areaUnderBackButton() const {
    const Rect box = backButton->worldBox();
    return {gameNode->toLocal(box.origin), box.size / gameNode->scale()};
}

GameFrame addGameFrame(Node& screen, const GameFrameOptions& options) {
    GameFrame frame;
    if (!options.background.empty()) {
        frame.background = screen.add(createBackgroundSprite(options.background));
    }
    frame.gameNode = screen.add(createGameNode(options.gameAnchor));
    frame.backButton = addBackButton(screen);
    frame.backButton->onBack = options.onBack;
    frame.backButton->setOnClick(options.onBackClick);
    if (options.hasDots) frame.progress = addProgressIndicator(screen, options.dotsAnchor);
    if (options.onSkip) frame.skipButton = addSkipButton(screen, options.onSkip);
    return frame;
}

void completeGameAfter(Seconds delay, std::function<void()> onSuccess) {
    if (CompletePopup::isUp()) return;
    create<CompletePopup>()->show(delay, [onSuccess = std::move(onSuccess)] {
        if (onSuccess) onSuccess();
        launcher().handleGameComplete();
    });
}
