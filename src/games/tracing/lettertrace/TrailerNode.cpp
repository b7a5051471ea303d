/*
 * Shows the request to choose and a button bearing the next letter's teaser, and passes the click
 * on to the owner. A change of NextButtonText replaces the whole button, as its picture is fixed
 * when it is made.
 */
#include "games/tracing/lettertrace/TrailerNode.h"

#include "games/tracing/lettertrace/MainDepot.h"

namespace zavedorovu::lettertrace {
namespace {

constexpr Vec2 kLabelTop{kGameSize.width / 2, kGameSize.height - 258};
constexpr Vec2 kButtonTop{kGameSize.width / 2, kGameSize.height - 684};

}  // namespace

void TrailerNode::clear() {
    clearInternals();
    updateNextLabel();
    updateNextButton();
}

void TrailerNode::clearInternals() {
    NextButtonText.callback = [this](const std::string& text) {
        handleNextButtonTextValueUpdate(text);
    };
}

void TrailerNode::updateNextLabel() {
    if (nextLabel) nextLabel->removeFromParent();
    nextLabel = add(MainDepot::createNextLabel(), {.at = kLabelTop, .anchor = Anchor::MiddleTop});
}

void TrailerNode::updateNextButton() {
    const Ref<ui::Button> button = MainDepot().createNextButton(NextButtonText.value);
    // The handler is looked up at the click, so the owner may set it after the button is made, as
    // the scene does.
    button->setOnClick([this] {
        if (OnNextButtonClicked) OnNextButtonClicked();
    });
    if (nextButton) nextButton->removeFromParent();
    nextButton = add(button, {.at = kButtonTop, .anchor = Anchor::MiddleTop});
}

}  // namespace zavedorovu::lettertrace
