#include "engine/ui/Button.h"
#include "games/tracing/lettertrace/LetterTraceScene.h"
#include "games/tracing/lettertrace/TrailerNode.h"
#include "tracing/TraceGesture.h"

namespace {

using namespace zavedorovu::lettertrace;
using zavedorovu::tracefield::TraceField;

void goOnToNextLetter(Rig& rig, const LetterTraceScene& scene) {
    const int traced = scene.TraceWorkIndex.value;
    rig.waitUntil([&] { return scene.TraceWorkIndex.value > traced || find<TrailerNode>(); },
                  "the next letter or its button");
    if (auto* trailer = find<TrailerNode>()) rig.tap(find<ui::Button>(trailer));
}

void play(Rig& rig, Manner manner) {
    const auto& scene = rig.waitFor<LetterTraceScene>();
    while (true) {
        gesture::traceAll(rig, rig.waitFor<TraceField>(), manner);
        if (scene.TraceWorkIndex.value == scene.TraceWorkMaxIndex.value) return;
        goOnToNextLetter(rig, scene);
    }
}

const Player player({.name = "LetterTrace", .play = play});

}  // namespace
