#include "games/tracing/tutorialtrace/ScratchField.h"
#include "games/tracing/tutorialtrace/TutorialTraceScene.h"
#include "tracing/TraceGesture.h"

namespace {

using namespace zavedorovu::tutorialtrace;

void play(Rig& rig, Manner manner) {
    const auto& scene = rig.waitFor<TutorialTraceScene>();
    while (true) {
        rig.waitUntil(
            [&] { return findClass("CompletePopup") || scene.scratchField->Enabled.value; },
            "a problem or the end");
        if (findClass("CompletePopup")) return;
        const unsigned long work = scene.workIndex;
        gesture::traceAll(rig, *scene.scratchField, manner);
        rig.waitUntil([&] { return scene.workIndex > work; }, "the next problem");
    }
}

const Player player({.name = "TutorialTrace", .play = play});

}  // namespace
