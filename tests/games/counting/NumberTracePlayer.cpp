#include "games/counting/NumberTracePlayer.h"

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

void play(Rig& rig, Manner manner) {
    const auto& game = rig.waitFor<zavedorovu::numbertrace::NumberTraceScene>();
    for (bool wasLast = false; !wasLast;) {
        traceTheNumber(rig, manner);
        wasLast = game.isLastWork();
        tapAllInsects(rig);
    }
}

const Player player({.name = "NumberTracing", .play = play});

}  // namespace
}  // namespace number_trace_player
