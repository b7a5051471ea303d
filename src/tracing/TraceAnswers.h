// What the tracing games write into the answer log: there is no wrong answer, only a work that is
// under way or at its end.
#pragma once

#include "toolkit/AnswerLog.h"

namespace zavedorovu {

inline constexpr char kWorkMiddle[] = "work-middle";
inline constexpr char kWorkEnd[] = "work-end";

// For every lift of the finger, the last one included.
inline void recordWorkMiddle(const AnswerLog& log, int work) {
    log.record(work, kWorkMiddle, kWorkEnd);
}

inline void recordWorkEnd(const AnswerLog& log, int work) {
    log.record(work, kWorkEnd, kWorkEnd);
}

}  // namespace zavedorovu
