// Block-number tracing: the child traces ten numbers in a row on a sheet of paper, each below a
// picture of its quantity. The levels are built in.
#pragma once

#include <vector>

#include "games/tracing/LayerGame.h"
#include "toolkit/AnswerLog.h"
#include "tracing/TraceField.h"

namespace zavedorovu::numbertraceext {

class NumberTraceExtScene : public Layer {
public:
    static constexpr int kLevelCount = 14;
    static constexpr int kWorksInLevel = 10;

    void setCurrentLevel(int level) { currentLevel = level; }
    // Throws `ContentError` for a level that there is not.
    void onStart();

    GameWrapper::Callback onSuccess;
    GameWrapper::Callback onFail;

protected:
    void onEntranceFinished() override { playCurrentNumberSound(); }

private:
    int currentNumber() const;

    void initUI();
    void addTraceField();
    void initProblem();
    void refreshGuide();
    void refreshNumberList();
    void refreshNumberObjects();

    void playNumberSound(int number);
    void playCurrentNumberSound();
    void handleSuccess();
    void showNextNumberAfter(Seconds delay);
    void handleFail();

    int currentLevel = 0;
    int currentWork = 0;  // from 0
    AnswerLog answerLog;
    Node* guide = nullptr;
    Node* objectArea = nullptr;
    Node* numberList = nullptr;
    tracefield::TraceField* traceField = nullptr;
};

}  // namespace zavedorovu::numbertraceext

using NumberTraceExt = zavedorovu::LayerGame<zavedorovu::numbertraceext::NumberTraceExtScene>;
