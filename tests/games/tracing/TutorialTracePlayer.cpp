/*
 * Registers a player that traces one problem after another in the asked manner and stops when the
 * completion popup is up.
 */
#include "games/tracing/tutorialtrace/ScratchField.h"
#include "games/tracing/tutorialtrace/TutorialTraceScene.h"
#include "tracing/TraceGesture.h"

namespace {

using namespace zavedorovu::tutorialtrace;

void play(Rig& rig, Manner manner) {
    const auto& scene = rig.waitFor<TutorialTraceScene>();
    const auto isReady = [&] {
        return findClass("CompletePopup") ||
               (scene.scratchField && scene.scratchField->Enabled.value);
    };
    while (true) {
        rig.waitUntil(isReady, "a problem or the end");
        if (findClass("CompletePopup")) return;
        // Taken before the tracing, since the scene may move on as soon as the last stroke is
        // done.
        const unsigned long work = scene.workIndex;
        gesture::traceAll(rig, rig.waitFor<ScratchField>(), manner);
        rig.waitUntil([&] { return scene.workIndex > work; }, "the next problem");
    }
}

const Player player({.name = "TutorialTrace", .play = play});

}  // namespace
