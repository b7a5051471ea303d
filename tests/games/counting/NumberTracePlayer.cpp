#include "games/counting/NumberTracePlayer.h"

#include "toolkit/CompletePopup.h"
#include "tracing/TraceGesture.h"

namespace number_trace_player {

using zavedorovu::countfield::CountObject;

Vec2 placeOf(const CountObject& object) {
    return object.activeSprite()->worldBox().middle();
}

void traceTheNumber(Rig& rig, Manner manner) {
    gesture::traceAll(rig, rig.waitFor<zavedorovu::tracefield::TraceField>(), manner);
}

// An insect that walks by may take the tap that was meant for one beneath it.
void tapAllInsects(Rig& rig) {
    const auto waiting = [] { return findIf<CountObject>(std::mem_fn(&CountObject::isGlowing)); };
    rig.waitUntil(
        [&] {
            if (const CountObject* insect = waiting()) rig.tap(placeOf(*insect));
            return !waiting();
        },
        "the insects to leave");
}

namespace {

// Wherever the play stands: a hand may have traced a number and left its insects to be tapped.
void play(Rig& rig, Manner manner) {
    rig.waitFor<zavedorovu::numbertrace::NumberTraceScene>();
    const auto isGlowing = std::mem_fn(&CountObject::isGlowing);
    while (true) {
        rig.waitUntil(
            [&] {
                const auto* field = find<zavedorovu::tracefield::TraceField>();
                return (field && gesture::isTraceable(*field)) || findIf<CountObject>(isGlowing) ||
                       CompletePopup::isUp();
            },
            "a number to trace, insects to tap or the end");
        if (CompletePopup::isUp()) return;
        if (!findIf<CountObject>(isGlowing)) traceTheNumber(rig, manner);
        tapAllInsects(rig);
    }
}

// The insects wait to be counted while the number is traced, and only then take taps.
const Player player({.name = "NumberTracing",
                     .play = play,
                     .piecesToSee = {"zavedorovu::countfield::Insect"}});

}  // namespace
}  // namespace number_trace_player
