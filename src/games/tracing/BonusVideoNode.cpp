#include "games/tracing/BonusVideoNode.h"

#include "toolkit/video/BonusVideoPlayer.h"

namespace zavedorovu {
namespace {

constexpr Size kVideoSize{1788, 1000};
constexpr Vec2 kVideoTop{kGameSize.width / 2, kGameSize.height - 172};

}  // namespace

void BonusVideoNode::refreshPlayer() {
    if (player_) player_->removeFromParent();
    player_ = add(
        create<BonusVideoPlayer>(),
        {.at = kVideoTop, .anchor = Anchor::MiddleTop, .size = kVideoSize, .visible = isVisible()});
    player_->fileName.follow(VideoFilePath);
    player_->onCompleted = [this](BonusVideoPlayer&) {
        if (OnVideoCompleted) OnVideoCompleted();
    };
}

void BonusVideoNode::startPlay() {
    player_->play();
}

void BonusVideoNode::setVisible(bool visible) {
    Node::setVisible(visible);
    if (player_) player_->setVisible(visible);
}

}  // namespace zavedorovu
