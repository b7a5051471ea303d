// The card game's folder and fonts.
#pragma once

#include "toolkit/Depot.h"
#include "toolkit/Fonts.h"

namespace zavedorovu::lettertracingcard {

struct MainDepot : Depot {
    MainDepot() : Depot("LetterTracingCard") {}

    static std::string defaultFont() { return kTracingFont; }
    std::string backgroundPicture() const { return asset("/tracing-3_image_background.png"); }
};

}  // namespace zavedorovu::lettertracingcard
