/*
 * Registers a player that traces each word, then taps the first of the two teasers to get the
 * next, until the completion popup comes up instead.
 */
#include "engine/ui/Button.h"
#include "games/tracing/wordtrace/TrailerNode.h"
#include "games/tracing/wordtrace/WordTraceScene.h"
#include "tracing/TraceGesture.h"

namespace {

using namespace zavedorovu::wordtrace;
using zavedorovu::tracefield::TraceField;

void play(Rig& rig, Manner manner) {
    const auto& scene = rig.waitFor<WordTraceScene>();
    while (true) {
        gesture::traceAll(rig, rig.waitFor<TraceField>(), manner);
        // Read before the teaser is tapped, so that the wait after the tap can tell the next word
        // from this one.
        const int traced = scene.workID.value;
        rig.waitUntil([&] { return find<TrailerNode>() || findClass("CompletePopup"); },
                      "the teasers or the end");
        if (findClass("CompletePopup")) return;
        rig.tap(scene.trailerNode->buttonA());
        rig.waitUntil([&] { return scene.workID.value > traced; }, "the next word");
    }
}

const Player player({.name = "WordTracing", .play = play});

}  // namespace
