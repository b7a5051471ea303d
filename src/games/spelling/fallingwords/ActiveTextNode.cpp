/*
 * Keeps two labels in one place, for the typed text and the wrong text. A non-empty value in
 * either chain shows its own label and hides the other, and a timer hides the wrong text again.
 */
#include "games/spelling/fallingwords/ActiveTextNode.h"

#include "engine/Sprite.h"
#include "games/spelling/fallingwords/DoraViraDepot.h"
#include "toolkit/Fonts.h"

namespace zavedorovu::doravira {
namespace {

constexpr Size kSize{735, 185};
constexpr Rect kTextArea{140, 11, 453, 146};
// The least size of text, not 75, which reads too small at the window's scale.
constexpr float kFontSize = kSmallestTextSize;
constexpr Color kActiveColor{74, 70, 67};
constexpr Color kBadColor{148, 100, 63};

constexpr Seconds kBadTextTime = 1;
constexpr char kHideTimer[] = "ActiveTextNode::hideBadText";

}  // namespace

// The callbacks set first use the labels, so neither text may change until refreshChildNodes has
// made them.
void ActiveTextNode::init() {
    clearInternals();
    refreshChildNodes();
}

void ActiveTextNode::clearInternals() {
    setContentSize(kSize);
    ActiveText.callback = [this](const std::string& text) {
        ActiveTextLabel->setText(text);
        // On a miss the scene sends the wrong text and then empties this one; going on here would
        // hide the wrong text at once.
        if (text.empty()) return;
        hideBadText();
        showActiveText();
    };
    BadText.callback = [this](const std::string& text) {
        BadTextLabel->setText(text);
        if (text.empty()) return;
        hideActiveText();
        showBadText();
    };
}

void ActiveTextNode::refreshChildNodes() {
    removeAllChildren();
    add(Sprite::create(DoraViraDepot().asset("/ActiveTextNode/wood_screen.png")), {.at = middle()});
    ActiveTextLabel = addLabel(ActiveText.value, kActiveColor);
    BadTextLabel = addLabel(BadText.value, kBadColor);
    BadTextLabel->setVisible(false);
}

Label* ActiveTextNode::addLabel(const std::string& text, Color color) {
    const TextStyle style{
        .font = DoraViraDepot::defaultFontFace(), .size = kFontSize, .color = color};
    // The text area's middle is (366.5, 84), a little below that of the wood.
    return add(Label::create(text, style), {.at = kTextArea.middle()});
}

void ActiveTextNode::showBadText() {
    BadTextLabel->setVisible(true);
    after(kBadTextTime, std::bind_front(&ActiveTextNode::hideBadText, this), kHideTimer);
}

void ActiveTextNode::hideBadText() {
    // Typing on can hide the text early; a timer still running could then cut the next one short.
    cancelTimer(kHideTimer);
    BadTextLabel->setVisible(false);
}

}  // namespace zavedorovu::doravira
