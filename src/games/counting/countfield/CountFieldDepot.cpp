/*
 * Makes the field's background, its frame animations and its count objects. Frames are loaded by
 * number, and the list of them then serves both the still sprite and the endless loop.
 */
#include "games/counting/countfield/CountFieldDepot.h"

#include <fmt/printf.h>

#include "engine/Actions.h"
#include "engine/Animation.h"
#include "games/counting/countfield/Insect.h"

namespace zavedorovu::countfield {

Ref<Sprite> CountFieldDepot::createBackgroundSprite() const {
    const Ref<Sprite> background = Sprite::create(backgroundPicture());
    background->setAnchor(Anchor::BottomLeft);
    background->setBlend(Blend::Opaque);
    return background;
}

SpriteFrames CountFieldDepot::framesByFileDetails(const std::string& pattern, int count,
                                                  Size frameSize) {
    SpriteFrames frames;
    // A pattern ending in `%02d.png` with a count of 3 loads 01, 02 and 03. A count of 0 gives an
    // empty list.
    for (int number = 1; number <= count; ++number) {
        frames.push_back(SpriteFrame::create(fmt::sprintf(pattern, number), {{}, frameSize}));
    }
    return frames;
}

Ref<Sprite> CountFieldDepot::createSpriteForSpriteFrames(const SpriteFrames& frames) {
    // `front` must not be called on an empty list.
    return frames.empty() ? nullptr : Sprite::createFromFrame(frames.front());
}

Action CountFieldDepot::createLoopActionForSpriteFrames(const SpriteFrames& frames) {
    return forever(animate(frames, 1 / frameRate()));
}

Ref<CountObject> CountFieldDepot::createCountObjectWithType(std::string_view type) {
    return create<Insect>(insectTypeNamed(type));
}

// Looks the name up as the maker above does, so size and object are of the same kind.
Size CountFieldDepot::sizeForCountObjectWithType(std::string_view type) {
    return kindOf(insectTypeNamed(type)).defaultSize();
}

}  // namespace zavedorovu::countfield
