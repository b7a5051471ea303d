// The card game's folder and fonts.
#pragma once

#include "toolkit/Depot.h"

namespace zavedorovu::lettertracingcard {

struct MainDepot : Depot {
    MainDepot() : Depot("LetterTracingCard") {}

    static std::string defaultFont() { return "fonts/vorvinalphabet.ttf"; }
    std::string backgroundPicture() const { return asset("/tracing-3_image_background.png"); }
};

}  // namespace zavedorovu::lettertracingcard
