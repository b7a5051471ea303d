/*
 * Moves a word along its path by a clock and compares it with the typed text. While Running holds,
 * each frame adds its time to Clock, whose callback places the node and then looks for the end of
 * the fall. Changed positions, phases or sway show only at the next update of Clock.
 */
#include "games/spelling/fallingwords/TargetTextNode.h"

#include <algorithm>
#include <cmath>

#include "engine/Actions.h"

namespace zavedorovu::doravira {
namespace {

constexpr Seconds kSwellTime = 0.3f;
constexpr int kSwellTag = 1;

}  // namespace

void TargetTextNode::init() {
    clearInternals();
    refreshChildNodes();
    everyFrame([this](Seconds frameTime) {
        if (Running.value) Clock.update(Clock.value + frameTime);
    });
}

void TargetTextNode::clearInternals() {
    TitleText.callback = [this](const std::string& word) {
        TitleLabel->setText(word);
        checkForTextMatch();
    };
    ActiveText.callback = [this](const std::string&) { checkForTextMatch(); };
    FallingDuration.callback = [this](Seconds) { checkForTimeOver(); };
    Clock.callback = [this](Seconds time) {
        setPosition(positionAt(time));
        checkForTimeOver();
    };
}

void TargetTextNode::refreshChildNodes() {
    removeAllChildren();
    Bubble = addBubble();
    addTitleLabel();
}

Vec2 TargetTextNode::positionAt(Seconds time) const {
    // Held at 1 once the time is over, so that the word waits at StopPosition. With 5 of 10
    // seconds gone and phases from 0 to 2π, the phase is π and the cosine -1: for a positive
    // SwayRatio the word stands a full amplitude to the left.
    const float fallen = std::clamp(time / FallingDuration.value, 0.0f, 1.0f);
    const float phase = std::lerp(StartPhase.value, StopPhase.value, fallen);
    const float sway = std::cos(phase) * diagonal() * SwayRatio.value;
    return StartPosition.value.lerp(StopPosition.value, fallen) + Vec2{sway, 0};
}

void TargetTextNode::swellIn() {
    for (Node* part : {static_cast<Node*>(Bubble), static_cast<Node*>(TitleLabel)}) {
        part->setScale(0);
        // The tag lets isSwelling() tell this action from others.
        part->run(ease(scaleTo(kSwellTime, 1), curve::backOut), kSwellTag);
    }
}

bool TargetTextNode::isSwelling() const {
    return Bubble->hasAction(kSwellTag) || TitleLabel->hasAction(kSwellTag);
}

void TargetTextNode::checkForTextMatch() {
    // Checked from both chains, so either text may be set first.
    if (TitleText.value == ActiveText.value && OnTextMatch) OnTextMatch(*this);
}

void TargetTextNode::checkForTimeOver() {
    // Strictly more: at exactly the full duration the word is still in play.
    if (Clock.value > FallingDuration.value && OnTimeOver) OnTimeOver(*this);
}

}  // namespace zavedorovu::doravira
