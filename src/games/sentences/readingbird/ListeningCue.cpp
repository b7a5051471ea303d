/*
 * Builds the badge with its rings, and starts or stops their pulse. The node's own visibility is
 * the record of whether listening is shown, so it must change together with the rings' actions.
 */
#include "games/sentences/readingbird/ListeningCue.h"

#include "engine/Actions.h"

namespace ReadingBird {
namespace {

constexpr char kBadge[] = "Games/ReadingBird/listening.png";
constexpr char kRing[] = "Games/ReadingBird/listening_ring.png";
constexpr int kRings = 2;
constexpr Seconds kPulseTime = 1.2f;  // a ring spreads and fades in this time
constexpr float kSpread = 1.7f;

}  // namespace

ListeningCue::ListeningCue() {
    for (int index = 0; index < kRings; ++index) {
        if (auto ring = Sprite::create(kRing)) rings_.push_back(add(ring));
    }
    if (auto badge = Sprite::create(kBadge)) {
        add(badge);
        setContentSize(badge->contentSize());
        for (const auto& child : children()) child->setPosition(contentSize().middle());
    }
    apply({.anchor = Anchor::Middle});
    setVisible(false);
}

void ListeningCue::setListening(bool listening) {
    // A repeated call must not restart the rings in mid-spread.
    if (listening == isListening()) return;
    setVisible(listening);
    for (std::size_t index = 0; index < rings_.size(); ++index) {
        Sprite* ring = rings_[index];
        ring->stopAllActions();
        ring->setScale(1);
        ring->setOpacity(0);
        if (!listening) continue;
        // Spaces the rings evenly over one pulse: with two rings, the second starts 1.2 * 1 / 2 =
        // 0.6 seconds after the first.
        const Seconds lag = kPulseTime * float(index) / float(rings_.size());
        // Each round first restores scale and opacity, because the round before left the ring
        // spread and faded out.
        ring->run(sequence(wait(lag), forever(sequence(withNode([](Node& node) {
                                                           node.setScale(1);
                                                           node.setOpacity(kOpaque);
                                                       }),
                                                       together(scaleTo(kPulseTime, kSpread),
                                                                fadeOut(kPulseTime))))));
    }
}

}  // namespace ReadingBird
