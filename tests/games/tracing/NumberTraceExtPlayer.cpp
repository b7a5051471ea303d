#include "games/tracing/numbertraceext/NumberTraceExtScene.h"
#include "tracing/TraceGesture.h"

namespace {

using zavedorovu::numbertraceext::NumberTraceExtScene;

void play(Rig& rig, Manner manner) {
    const auto& field = rig.waitFor<zavedorovu::tracefield::TraceField>();
    for (int work = 0; work < NumberTraceExtScene::kWorksInLevel; ++work) {
        gesture::traceAll(rig, field, manner);
    }
}

const Player player({.name = "NumberTracingExt", .play = play});

}  // namespace
