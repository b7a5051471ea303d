/*
 * Both ways to play boil down to a source that is empty when there is no video, and meet in
 * `playOrComplete`. A missing source takes the same road as a video that has ended, through the
 * virtual `handleVideoComplete`, so a subclass changes both at once.
 */
#include "toolkit/video/VideoLayer.h"

#include "engine/Actions.h"
#include "engine/Files.h"
#include "host/Host.h"

namespace {

constexpr Seconds kFadeTime = 3;

}  // namespace

std::string VideoLayer::getResourceUri(const std::string& name) {
    return host().getResourceUri(name);
}

void VideoLayer::handleVideoComplete() {
    run(sequence(fadeOut(kFadeTime), [this] {
        removeFromParent();
        if (onVideoComplete) onVideoComplete();
    }));
}

void VideoLayer::addVideo(const Placement& placement) {
    setCascadeOpacity(true);  // so that the last picture fades with the layer
    video_ = add(create<VorvinVideoPlayer>(), placement);
    video_->setCompletionListener([this] { handleVideoComplete(); });
}

bool VideoLayer::playFile(const std::string& path) {
    return playOrComplete(files::exists(path) ? path : std::string());
}

bool VideoLayer::playResource(const std::string& name) {
    return playOrComplete(getResourceUri(name));
}

bool VideoLayer::playOrComplete(const std::string& source) {
    // The player is held weakly, so it may be gone by now; then completion is reported instead.
    if (source.empty() || !video_) {
        handleVideoComplete();
    } else {
        video_->setSource(source);
        video_->play();
    }
    return !source.empty();
}

void VideoLayer::onExitStarted() {
    if (video_) video_->removeFromParent();
    // Also ends a fade that is under way, so `onVideoComplete` does not run for a layer that has
    // left.
    stopAllActions();
}
