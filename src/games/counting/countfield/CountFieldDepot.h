// The count field's folder in the pack, and the makers of its pictures and objects.
#pragma once

#include "engine/Sprite.h"
#include "games/counting/countfield/PosePlanner.h"
#include "toolkit/Depot.h"

namespace zavedorovu::countfield {

class CountObject;

struct CountFieldDepot : Depot, PosePlanner {
    CountFieldDepot() : Depot("NumberTrace") {}

    std::string backgroundPicture() const { return asset("/Trace_Background.png"); }
    // Opaque, with its lower-left corner at the origin.
    Ref<Sprite> createBackgroundSprite() const;

    static constexpr float frameRate() { return 30; }
    // The files numbered from 1 to `count` by a printf pattern. A missing one is a null frame.
    static SpriteFrames framesByFileDetails(const std::string& pattern, int count, Size frameSize);
    // Shows the first frame; null without one.
    static Ref<Sprite> createSpriteForSpriteFrames(const SpriteFrames& frames);
    static Action createLoopActionForSpriteFrames(const SpriteFrames& frames);

    // A name that is no kind's means an ant.
    static Ref<CountObject> createCountObjectWithType(std::string_view type);
    static Size sizeForCountObjectWithType(std::string_view type);
};

}  // namespace zavedorovu::countfield
