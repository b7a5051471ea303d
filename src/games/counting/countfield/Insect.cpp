/*
 * Builds the walking and resting sprites of one insect from its row of pictures and its look.
 * clear() first lets CountObject reset itself, then makes both sprites anew, each with an endless
 * action cut from the same frames as the sprite.
 */
#include "games/counting/countfield/Insect.h"

#include "games/counting/countfield/CountFieldDepot.h"

namespace zavedorovu::countfield {

void Insect::init(int variant) {
    // The look is stored before init() runs, because the file patterns read it whenever sprites
    // are built.
    variant_ = variant == int(Variant::Prime) ? Variant::Prime : Variant::Plain;
    init();
}

void Insect::clear() {
    CountObject::clear();
    updateWalkSprite();
    updateRestSprite();
}

void Insect::updateWalkSprite() {
    const SpriteFrames frames = framesOf(kind_.walkPattern(variant_), kind_.walkFrames);
    walkLoopAction = CountFieldDepot::createLoopActionForSpriteFrames(frames);
    setWalkSprite(createLoop(frames, walkLoopAction));
}

void Insect::updateRestSprite() {
    const SpriteFrames frames = framesOf(kind_.restPattern(variant_), kind_.restFrames);
    restLoopAction = CountFieldDepot::createLoopActionForSpriteFrames(frames);
    setRestSprite(createLoop(frames, restLoopAction));
}

SpriteFrames Insect::framesOf(const std::string& pattern, int count) const {
    const CountFieldDepot depot;
    return depot.framesByFileDetails(depot.asset(pattern), count, kind_.frameSize);
}

Ref<Sprite> Insect::createLoop(const SpriteFrames& frames, const Action& loop) const {
    const Ref<Sprite> sprite = CountFieldDepot::createSpriteForSpriteFrames(frames);
    // The kind's scale makes the picture as large as InsectKind::defaultSize() reports.
    sprite->setScale(kind_.spriteScale);
    sprite->run(loop);
    return sprite;
}

}  // namespace zavedorovu::countfield
