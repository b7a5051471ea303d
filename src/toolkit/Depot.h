// What every game's depot of constants has: its folder in the pack, its sizes and its scaling.
//
//     struct MainDepot : Depot {
//         MainDepot() : Depot("Spelling") {}
//         SoundEffect soundForCardMiss() const { return sound("/Sounds/card_miss.m4a"); }
//     };
#pragma once

#include <string>
#include <string_view>

#include "engine/Scene.h"
#include "locale/SoundEffect.h"
#include "toolkit/DeviceSpec.h"

class Depot {
public:
    explicit Depot(std::string prefix) : prefix_(std::move(prefix)) {}

    const std::string& assetPrefix() const { return prefix_; }
    // `path` begins with "/".
    std::string asset(std::string_view path) const { return prefix_ + std::string(path); }
    // An effect of the game's folder, preloaded.
    SoundEffect sound(std::string_view path) const { return SoundEffect(asset(path)).preloaded(); }

    static Size windowSize() { return winSize(); }
    static constexpr Size gameSize() { return kGameSize; }

    static float scaleToCover(Size frame, Size content) { return content.scaleToCover(frame); }
    static float scaleToBeContained(Size frame, Size content) { return content.scaleToFit(frame); }
    static float scaleToCoverWindow(Size content) { return content.scaleToCover(winSize()); }
    static float scaleToBeContainedInWindow(Size content) { return content.scaleToFit(winSize()); }

private:
    std::string prefix_;
};
