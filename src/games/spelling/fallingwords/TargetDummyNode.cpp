/*
 * Plays the pop of a word that was hit. Building the children also starts their actions, so the
 * show begins with init(). Bubble, word and pieces wait for the same delay; then the bubble
 * vanishes at once, while the word and the pieces move and fade in the time left.
 */
#include "games/spelling/fallingwords/TargetDummyNode.h"

#include "base/Angles.h"
#include "base/Random.h"
#include "engine/Actions.h"
#include "games/spelling/fallingwords/DoraViraDepot.h"

namespace zavedorovu::doravira {
namespace {

constexpr Seconds kPopDelay = DoraViraDepot::keyForBubblePop();
// What remains after the delay, so that waiting and scattering together end at
// keyForBubbleScatter().
constexpr Seconds kScatterTime = DoraViraDepot::keyForBubbleScatter() - kPopDelay;

// As shares of the diagonal.
constexpr float kWordRise = 0.1f;
constexpr float kShortestFlight = 0.3f;
constexpr float kLongestFlight = 1.2f;

constexpr int kPieces = 5;
constexpr float kSmallestPiece = 0.05f;
constexpr float kLargestPiece = 0.2f;
constexpr float kPieceGrowth = 2;

}  // namespace

void TargetDummyNode::init() {
    clearInternals();
    refreshChildNodes();
}

void TargetDummyNode::clearInternals() {
    TitleText.callback = [this](const std::string& word) { TitleLabel->setText(word); };
}

void TargetDummyNode::refreshChildNodes() {
    removeAllChildren();
    // These pointers would otherwise outlive the children just removed.
    ScatterBubbles.clear();

    addTitleLabel();
    const Action rise = moveBy(kScatterTime, {0, kWordRise * diagonal()});
    TitleLabel->run(sequence(wait(kPopDelay), together(rise, fadeOut(kScatterTime))));
    addBubble()->run(sequence(wait(kPopDelay), fadeOut(0)));
    for (int piece = 0; piece < kPieces; ++piece) addScatterBubble();
}

void TargetDummyNode::addScatterBubble() {
    // The diagonal of a bubble of 309 by 308 is about 436, so a piece flies some 131 to 523 units.
    const float distance = diagonal() * randomFloat(kShortestFlight, kLongestFlight);
    const float angle = randomFloat(0, kFullTurn);
    const float scale = randomFloat(kSmallestPiece, kLargestPiece);
    const Action flight =
        together(moveBy(kScatterTime, Vec2{std::cos(angle), std::sin(angle)} * distance),
                 scaleTo(kScatterTime, kPieceGrowth * scale), fadeOut(kScatterTime));

    Sprite* piece = ScatterBubbles.emplace_back(addBubble());
    // Unseen until the pop; the piece then doubles its size on the way, as from 0.1 to 0.2.
    piece->apply({.scale = scale, .opacity = 0});
    piece->run(sequence(wait(kPopDelay), fadeIn(0), flight, [this] {
        if (OnScatterEnd) OnScatterEnd(*this);
    }));
}

}  // namespace zavedorovu::doravira
