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

    bool isLastWork() const { return TheWorkID.value >= TheWorksheet.value.lastProblemID(); }

protected:
    void onEntranceFinished() override;

private:
    void clearInternals();
    void refreshChildNodes();
    void addCountField();
    void addTraceField();

    void prepareFirstWork() { TheWorkID.update(TheWorksheet.value.beginProblemID()); }
    void prepareNextWork() { TheWorkID.update(TheWorkID.value + 1); }
    void beginTheWork();
    void showProblem(const Problem& problem);

    void handleCountWorkDidBecomeReady();
    void handleTraceWorkDidEnd();
    void handleCountWorkDidEnd();
    void handleSuccess();
    void handleFail();

    WorksheetPlay<Problem> play_;
    AnswerLog answerLog_;
    Chain<Worksheet> TheWorksheet;
    Chain<int> TheWorkID;  // from 1
    Chain<Problem> TheProblem;

    GameFrame frame_;
    countfield::CountField* countField_ = nullptr;
    tracefield::TraceField* traceField_ = nullptr;
};

}  // namespace zavedorovu::numbertrace

using NumberTrace =
    WorksheetGame<zavedorovu::numbertrace::NumberTraceScene, zavedorovu::numbertrace::LevelData>;
