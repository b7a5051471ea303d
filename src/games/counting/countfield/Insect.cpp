#include "games/counting/countfield/Insect.h"

#include "games/counting/countfield/CountFieldDepot.h"

namespace zavedorovu::countfield {

void Insect::clear() {
    CountObject::clear();
    setSprites(createLoop(kind_.walkPattern(variant_), kind_.walkFrames),
               createLoop(kind_.restPattern(variant_), kind_.restFrames));
}

Ref<Sprite> Insect::createLoop(const std::string& pattern, int frameCount) const {
    const CountFieldDepot depot;
    const SpriteFrames frames =
        depot.framesByFileDetails(depot.asset(pattern), frameCount, kind_.frameSize);
    const Ref<Sprite> sprite = depot.createSpriteForSpriteFrames(frames);
    sprite->setScale(kind_.spriteScale);
    sprite->run(depot.createLoopActionForSpriteFrames(frames));
    return sprite;
}

}  // namespace zavedorovu::countfield
