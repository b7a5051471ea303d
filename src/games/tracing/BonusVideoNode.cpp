/*
 * Makes the bonus's video player, ties its file name to the node's own chain and passes the end of
 * the video on to whoever set the handler.
 */
#include "games/tracing/BonusVideoNode.h"

#include "toolkit/video/BonusVideoPlayer.h"

namespace zavedorovu {

void BonusVideoNode::refreshPlayer() {
    if (player_) player_->removeFromParent();
    player_ = add(create<BonusVideoPlayer>(), {.at = kVideoTop,
                                               .anchor = Anchor::MiddleTop,
                                               .size = kVideoSize,
                                               .visible = isVisible() && showsVideo()});
    player_->fileName.follow(VideoFilePath);
    player_->onCompleted = [this](BonusVideoPlayer&) {
        if (OnVideoCompleted) OnVideoCompleted();
    };
}

void BonusVideoNode::startPlay() {
    player_->play();
}

// The player has its own flag, worked out again here, since showsVideo may give another answer
// than when the player was made.
void BonusVideoNode::setVisible(bool visible) {
    Node::setVisible(visible);
    if (player_) player_->setVisible(visible && showsVideo());
}

}  // namespace zavedorovu
