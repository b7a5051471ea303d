#include "engine/ui/Button.h"
#include "games/tracing/lettertrace/LetterTraceScene.h"
#include "games/tracing/lettertrace/TrailerNode.h"
#include "toolkit/CompletePopup.h"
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

// A child starts once the letter has faded in, not while it is still too faint to see.
bool isShown(const TraceField& field) {
    return gesture::isTraceable(field) && field.opacity() == kOpaque;
}

// Wherever the play stands: a hand may have traced a letter and left its button to be tapped.
void play(Rig& rig, Manner manner) {
    const auto& scene = rig.waitFor<LetterTraceScene>();
    while (true) {
        rig.waitUntil(
            [] {
                const auto* field = find<TraceField>();
                return find<TrailerNode>() || (field && isShown(*field)) || CompletePopup::isUp();
            },
            "a letter to trace, its button or the end");
        if (CompletePopup::isUp()) return;
        if (auto* trailer = find<TrailerNode>()) {
            rig.tap(find<ui::Button>(trailer));
            rig.waitUntil([] { return !find<TrailerNode>(); }, "the next letter");
            continue;
        }
        gesture::traceAll(rig, *find<TraceField>(), manner);
        if (scene.TraceWorkIndex.value == scene.TraceWorkMaxIndex.value) return;
        goOnToNextLetter(rig, scene);
    }
}

// The next button shows the next letter, drawn in the pack: its picture just holds the letter's
// ink, which is never taller than the letter's em.
const Player player({.name = "LetterTrace",
                     .play = play,
                     .picturesThatRead = {{"LetterTrace/Teasers/c_", 1.0f}}});

}  // namespace
