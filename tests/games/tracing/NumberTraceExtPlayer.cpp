#include "games/tracing/numbertraceext/NumberTraceExtScene.h"
#include "toolkit/CompletePopup.h"
#include "tracing/TraceGesture.h"

namespace {

void play(Rig& rig, Manner manner) {
    const auto& field = rig.waitFor<zavedorovu::tracefield::TraceField>();
    // Until the last number: a hand may have traced some already.
    while (true) {
        rig.waitUntil([&] { return CompletePopup::isUp() || gesture::isTraceable(field); },
                      "a number to trace or the end");
        if (CompletePopup::isUp()) return;
        gesture::traceAll(rig, field, manner);
    }
}

// The sticks and blocks show the number to count.
const Player player({.name = "NumberTracingExt",
                     .play = play,
                     .piecesToSee = {"Sprite sticks", "Sprite block", "Sprite cube"}});

}  // namespace
