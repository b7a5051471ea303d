/*
 * Makes a window-sized node and pins up to three pictures to it, each by one anchor shared by
 * picture and window.
 */
#include "games/spelling/LeafyBackground.h"

#include "engine/Scene.h"
#include "engine/Sprite.h"

Ref<Node> LeafyBackground::createNode() const {
    const Ref<Node> background = create<Node>();
    background->setContentSize(winSize());
    const auto pin = [&](const std::string& picture, Vec2 anchor) {
        return background->addIfAny(Sprite::create(picture),
                                    {.at = winSize().at(anchor), .anchor = anchor});
    };

    // Added before the leaves, to lie behind them; null when the picture is missing.
    if (Sprite* cover = pin(view, viewAnchor)) {
        cover->setScale(cover->contentSize().scaleToCover(winSize()));
        cover->setBlend(Blend::Opaque);
    }
    pin(leftLeaves, Anchor::TopLeft);
    pin(rightLeaves, Anchor::TopRight);
    return background;
}
