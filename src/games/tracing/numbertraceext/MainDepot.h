// The block-number tracing game's pictures, font and sounds.
#pragma once

#include <fmt/format.h>

#include "base/MavoUtil.h"
#include "engine/Sprite.h"
#include "toolkit/Depot.h"
#include "toolkit/Fonts.h"
#include "toolkit/GameFrame.h"
#include "tracing/TracingSounds.h"

namespace zavedorovu::numbertraceext {

using MavoUtil::itos;
using MavoUtil::stoi;

struct MainDepot : Depot, TracingSounds {
    MainDepot() : Depot("NumberTraceExt") {}

    static std::string defaultFont() { return kBoldFont; }

    // `part` is such as "block-large".
    std::string picture(std::string_view part) const {
        return asset(fmt::format("/tracing-2_image_{}.png", part));
    }
    Ref<Sprite> sprite(std::string_view part) const { return Sprite::create(picture(part)); }
    Ref<Sprite> createBackgroundSprite() const {
        return ::createBackgroundSprite(picture("background"));
    }
    // The game lays itself out in the window, without a node of the game's size.
    static Ref<Node> createGameNode() { return ::createGameNode(); }

    // From 1 to 100.
    SoundEffect soundForNumber(int number) const {
        return SoundEffect(asset(fmt::format("/Sounds/C_{:03}.m4a", number)));
    }
};

}  // namespace zavedorovu::numbertraceext
