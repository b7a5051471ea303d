// The tutorial tracing game's constants: its folder in the pack, its sizes and its scaling.
#pragma once

#include <string>

#include "base/MavoUtil.h"
#include "toolkit/Depot.h"
#include "toolkit/Fonts.h"

namespace zavedorovu::tutorialtrace {

struct MainDepot : Depot {
    MainDepot() : Depot("TutorialTrace") {}

    static std::string defaultFont() { return kBoldFont; }
    static constexpr Size cardSize() { return {218, 338}; }
};

using MavoUtil::itos;
using MavoUtil::stoi;

}  // namespace zavedorovu::tutorialtrace
