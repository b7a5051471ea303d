// What lies outside the window, or under the frame, on purpose from the start of a play: the
// exceptions that the start test and the whole-play test share.
#pragma once

#include "plays/Ledger.h"

inline constexpr std::string_view kFlyingInsects =
    "the insects fly about the whole field and out at its edges, and are caught wherever they are";
inline constexpr std::string_view kTracingSurface =
    "a tracing surface hears touches beyond its paper, so that a stroke that slips off goes on";
inline constexpr std::string_view kNextTanks =
    "the next problem's tanks wait beyond the right edge";

inline constexpr Exception kFromTheStart[] = {
    {"SentenceBridge", "Label word", kWhollyOutside,
     "the sentences still to come wait on the bridge beyond the right edge, which scrolls them in"},
    {"PlaceValue", "Label nextTank100Title", kWhollyOutside, kNextTanks},
    {"PlaceValue", "Label nextTank10Title", kWhollyOutside, kNextTanks},
    {"PlaceValue", "Label nextTank1Title", kWhollyOutside, kNextTanks},
    {"MovingInsects", "zavedorovu::countfield::Insect", kOutside | kUnderTheFrame, kFlyingInsects},
    {"NumberTracing", "zavedorovu::tracefield::TraceField", kUnderTheFrame, kTracingSurface},
    {"NumberTracingExt", "zavedorovu::tracefield::TraceField", kOutside, kTracingSurface},
    {"TutorialTrace", "zavedorovu::tutorialtrace::ScratchField", kUnderTheFrame, kTracingSurface,
     "1920x1080"},
};
