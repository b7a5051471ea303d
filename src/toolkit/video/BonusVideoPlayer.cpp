/*
 * Wraps one inner player and turns its events into the four callbacks. A new `fileName` picks the
 * source, and `play` starts it. When the source is missing, a timed action reports completion by
 * the same route as a real event, so the caller needs no second path.
 */
#include "toolkit/video/BonusVideoPlayer.h"

#include "engine/Actions.h"
#include "engine/Files.h"
#include "toolkit/DeviceSpec.h"
#include "toolkit/NodeScopeGuard.h"

namespace zavedorovu {
namespace {

constexpr Seconds kTimeWithoutVideo = 5;

}  // namespace

void BonusVideoPlayer::clear() {
    clearInternals();
    if (player_) player_->removeFromParent();
    player_ = add(create<VorvinVideoPlayer>(), {.anchor = Anchor::BottomLeft, .size = kGameSize});
    player_->setSource(kPlaceholder);
    player_->setListener([this](VideoEvent event) { handleVideoPlayerStateUpdated(event); });
}

void BonusVideoPlayer::clearInternals() {
    fileName.callback = [this](const std::string& file) {
        // A missing file falls back to the placeholder, so the source of the previous video does
        // not stay behind.
        if (player_) player_->setSource(files::exists(file) ? file : kPlaceholder);
    };
}

void BonusVideoPlayer::play() {
    if (files::exists(player_->source())) return player_->play();
    // Completion is all that the wait would bring, so without a callback for it none is started.
    if (!onCompleted) return;
    run(sequence(wait(kTimeWithoutVideo),
                 [this] { handleVideoPlayerStateUpdated(VideoEvent::Completed); }));
}

void BonusVideoPlayer::setContentSize(Size size) {
    Node::setContentSize(size);
    // The size may be set before `clear` has made the player.
    if (player_) player_->setContentSize(size);
}

void BonusVideoPlayer::setVisible(bool visible) {
    Node::setVisible(visible);
    if (player_) player_->setVisible(visible);
}

void BonusVideoPlayer::handleVideoPlayerStateUpdated(VideoEvent event) {
    const NodeScopeGuard guard(this);
    // Works on a copy, so that a callback may assign a new one to the same member while it runs.
    if (const Callback callback = callbackFor(event)) callback(*this);
}

const BonusVideoPlayer::Callback& BonusVideoPlayer::callbackFor(VideoEvent event) const {
    if (event == VideoEvent::Playing) return onPlaying;
    if (event == VideoEvent::Paused) return onPaused;
    if (event == VideoEvent::Stopped) return onStopped;
    return onCompleted;
}

}  // namespace zavedorovu
