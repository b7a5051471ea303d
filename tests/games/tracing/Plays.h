// What the tracing games' tests have in common.
#pragma once

#include <gmock/gmock.h>

#include "tracing/TraceField.h"
#include "tracing/TraceGesture.h"

using testing::ElementsAre;
using testing::IsEmpty;
using zavedorovu::tracefield::TraceField;

// The answer record of a lift, or with "end" that of a finished work.
inline std::string traceRecord(std::string_view game, std::string_view work,
                               std::string_view answer = "middle") {
    return answerLine(game, work, fmt::format("work-{}, work-end", answer));
}

// The file names of what was played since the last call, but for the pencil.
inline Journal::Texts takeSounds(Rig& rig) {
    Journal::Texts names;
    for (const std::string& path : rig.journal().sounds()) {
        const std::string name = path.substr(path.rfind('/') + 1);
        if (name != "SFX_PENCILLOOP.m4a") names.push_back(name);
    }
    rig.journal().clear();
    return names;
}
