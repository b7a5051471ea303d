/*
 * Starts the view before telling the host its index, and offers a listener that lets only the
 * completion event through.
 */
#include "toolkit/video/VorvinVideoPlayer.h"

#include "host/Host.h"

void VorvinVideoPlayer::play() {
    VideoView::play();
    host().playVideoPlayer(index());
}

void VorvinVideoPlayer::setCompletionListener(std::function<void()> onCompleted) {
    setListener([onCompleted = std::move(onCompleted)](VideoEvent event) {
        if (event == VideoEvent::Completed) onCompleted();
    });
}
