/*
 * Builds a modal dialog from drawn shapes and labels. showDialog() lays a shade over the stage's
 * overlay and puts a panel in its middle, which makePanel() fills with the texts and showDialog()
 * with the row of buttons. The panel is laid out in its own fixed units, with y pointing up, and
 * fitToStage() scales it as a whole to the stage in every frame. A click on a button removes the
 * shade and reports the index to `closed`.
 */
#include "engine/ui/Dialog.h"

#include "base/Palette.h"
#include "engine/ColorLayer.h"
#include "engine/DrawNode.h"
#include "engine/Label.h"
#include "engine/Stage.h"
#include "engine/ui/Widget.h"

namespace ui {
namespace {

constexpr Color kShade{0, 0, 0, 140};
constexpr Color kDarkIndigo{60, 73, 140};

constexpr float kPanelWidth = 1500;
constexpr float kMargin = 70;
constexpr float kGap = 40;
constexpr float kInnerWidth = kPanelWidth - 2 * kMargin;
constexpr float kCornerRadius = 40;
constexpr float kTitleSize = 80;
constexpr float kTextSize = 56;
constexpr float kTallestMessage = 1000;
constexpr Size kButtonSize{420, 140};
constexpr float kButtonEdge = 12;
constexpr float kPressedScale = 1.05f;

void drawRoundedBox(DrawNode& canvas, const Rect& box, Color color) {
    // The core is smaller by the radius on each side, and thick lines along its edges fill the
    // rest and round the corners: a button of 420 by 140 has a core of 340 by 60. The box must be
    // at least two radii wide and high.
    const Rect core = Rect::around(box.middle(), box.size - Size(kCornerRadius, kCornerRadius) * 2);
    canvas.drawSolidRect(core, color);
    const Vec2 corners[] = {core.at({0, 0}), core.at({1, 0}), core.at({1, 1}), core.at({0, 1})};
    for (size_t i = 0; i < std::size(corners); ++i) {
        // The remainder leads from the last corner back to the first.
        canvas.drawSegment(corners[i], corners[(i + 1) % std::size(corners)], kCornerRadius, color);
    }
}

Ref<Label> makeText(const std::string& text, float size, Color color, Size room) {
    TextStyle style{.size = size,
                    .color = color,
                    .box = {room.width, 0},
                    .align = Align::Center,
                    .verticalAlign = VerticalAlign::Center};
    // First tried at full size with no limit on the height. Only a text that comes out taller than
    // its room is set again, shrunk to fit.
    auto label = Label::create(text, style);
    if (label->height() > room.height) {
        style.box = room;
        style.shrinkToFit = true;
        label->setStyle(style);
    }
    return label;
}

Ref<Widget> makeButton(const std::string& text) {
    auto button = create<Widget>();
    button->setContentSize(kButtonSize);
    button->setTouchEnabled(true);
    auto* slab = button->add(create<DrawNode>());
    // The same box in a darker colour, 12 lower, shows below the button as its edge.
    drawRoundedBox(*slab, {{0, -kButtonEdge}, kButtonSize}, kDarkIndigo);
    drawRoundedBox(*slab, {{0, 0}, kButtonSize}, palette::kIndigo);
    button->add(makeText(text, kTextSize, Color::White, kButtonSize - Size(kGap, 0)),
                {.at = button->middle()});
    // A plain pointer, since a Ref held by the button's own handler would keep the button alive
    // for good.
    button->setOnTouch([pressed = button.get()](TouchPhase) {
        pressed->setScale(pressed->isHighlighted() ? kPressedScale : 1);
    });
    return button;
}

// Stacks the texts above a row that is left free for the buttons.
Ref<Node> makePanel(const std::string& title, const std::string& message) {
    auto panel = create<Node>();
    // Goes from the bottom up, so the message comes before the title. The start is 210; a message
    // 100 high stands at 250 and the title above it at 390. An empty text takes no gap either.
    float top = kMargin + kButtonSize.height;
    for (const auto& [text, size] : {std::pair{message, kTextSize}, std::pair{title, kTitleSize}}) {
        if (text.empty()) continue;
        top += kGap;
        top += panel
                   ->add(makeText(text, size, palette::kInk, {kInnerWidth, kTallestMessage}),
                         {.at = {kPanelWidth / 2, top}, .anchor = Vec2{0.5f, 0}})
                   ->height();
    }
    panel->setContentSize({kPanelWidth, top + kMargin});
    // The height is known only after the texts are stacked, so the background is added last and
    // put behind them by its z.
    drawRoundedBox(*panel->add(create<DrawNode>(), {.z = -1}), {{0, 0}, panel->contentSize()},
                   palette::kCream);
    return panel;
}

// A dialog outlasts scenes, and the next one may have another width.
void fitToStage(Node& shade, Node& panel) {
    shade.setContentSize(winSize());
    panel.setPosition(shade.middle());
    // Never enlarges: a stage 1200 wide scales the panel to 0.8 or less, a very large one leaves
    // it at 1.
    panel.setScale(std::min(1.0f, panel.contentSize().scaleToFit(shade.contentSize())));
}

}  // namespace

void showDialog(const std::string& title, const std::string& message,
                std::vector<std::string> buttons, std::function<void(int)> closed) {
    if (buttons.empty()) buttons.emplace_back("OK");
    ColorLayer* shade = stage().overlay().add(ColorLayer::create(kShade));
    // Claims each touch that reaches the shade.
    shade->listen({.began = [](const Touch&) { return true; }});

    Node* panel = shade->add(makePanel(title, message), {.anchor = Anchor::Middle});
    fitToStage(*shade, *panel);
    shade->everyFrame([=](Seconds) { fitToStage(*shade, *panel); });

    const int count = static_cast<int>(buttons.size());
    for (int index = 0; index < count; ++index) {
        // Spreads the row evenly about the middle: two buttons lie at -0.5 and 0.5 steps of 460,
        // so at x 520 and 980. Three take up 1340 of the inner width of 1360.
        const float stepsFromMiddle = static_cast<float>(2 * index + 1 - count) / 2;
        const Vec2 place{kPanelWidth / 2 + stepsFromMiddle * (kButtonSize.width + kGap),
                         kMargin + kButtonSize.height / 2};
        panel->add(makeButton(buttons[index]), {.at = place, .name = buttons[index]})
            ->setOnClick([shade, closed, index] {
                shade->removeFromParent();
                if (closed) closed(index);
            });
    }
}

}  // namespace ui
