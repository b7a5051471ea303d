#include "games/tracing/wordtrace/BonusNode.h"

#include <algorithm>

#include "games/tracing/wordtrace/MainDepot.h"

namespace zavedorovu::wordtrace {
namespace {

// A word without a video shows its picture, as large as fits the video's room, for as long as the
// bonus lasts: the placeholder video showed five seconds of a plain star.
constexpr float kPictureShare = 0.9f;

}  // namespace

void BonusNode::clear() {
    clearInternals();
    refreshPlayer();
    refreshTextNodes();
    refreshPicture();
}

void BonusNode::clearInternals() {
    text.callback = [this](const std::string&) { refreshTextNodes(); };
    picture.callback = [this](const std::string&) { refreshPicture(); };
    VideoFilePath.callback = [this](const std::string&) { setVisible(isVisible()); };
}

void BonusNode::setVisible(bool visible) {
    BonusVideoNode::setVisible(visible);
    if (picture_) picture_->setVisible(!showsVideo());
}

void BonusNode::refreshPicture() {
    if (picture_) picture_->removeFromParent();
    picture_ = nullptr;
    if (picture.value.empty()) return;
    Ref<Sprite> sprite = MainDepot().createNextButtonTeaserSprite(picture.value);
    if (!sprite || sprite->height() <= 0) return;
    const Vec2 middle = kVideoTop - Vec2(0, kVideoSize.height / 2);
    picture_ = add(sprite, {.at = middle,
                            .scale = kPictureShare * kVideoSize.height / sprite->height(),
                            .visible = !showsVideo(),
                            .name = "wordPicture"});
}

void BonusNode::keepCaptionAbove(float floor) {
    captionFloor_ = std::max(kCaptionFoot.y, floor);
    refreshTextNodes();
}

void BonusNode::refreshTextNodes() {
    if (textLabel) textLabel->removeFromParent();
    textLabel = add(MainDepot::createBonusTextLabel(text.value),
                    {.at = {kCaptionFoot.x, captionFloor_}, .anchor = Anchor::MiddleBottom});
}

}  // namespace zavedorovu::wordtrace
