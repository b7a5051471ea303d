// Number tracing. Insects walk in on the left, the child traces their number on the right, and
// then taps them away one by one. Nothing counts as wrong.
#pragma once

#include "games/counting/countfield/CountField.h"
#include "games/counting/numbertrace/LevelData.h"
#include "toolkit/AnswerLog.h"
#include "toolkit/GameFrame.h"
#include "toolkit/GameWrapper.h"
#include "tracing/TraceField.h"

namespace zavedorovu::numbertrace {

class NumberTraceScene : public Scene {
public:
    void init(WorksheetPlay<Problem> play);

    const Problem& problem() const { return play_.worksheet.problemByID(workID_); }
    int workID() const { return workID_; }
    bool isLastWork() const { return workID_ == play_.worksheet.lastProblemID(); }

protected:
    void onEntranceFinished() override;

private:
    void addCountField();
    void addTraceField();

    void beginTheWork();
    void handleCountWorkDidBecomeReady();
    void handleTraceWorkDidEnd();
    void handleCountWorkDidEnd();

    WorksheetPlay<Problem> play_;
    AnswerLog answerLog_;
    int workID_ = 1;

    GameFrame frame_;
    countfield::CountField* countField_ = nullptr;
    tracefield::TraceField* traceField_ = nullptr;
};

}  // namespace zavedorovu::numbertrace

using NumberTrace =
    WorksheetGame<zavedorovu::numbertrace::NumberTraceScene, zavedorovu::numbertrace::LevelData>;
