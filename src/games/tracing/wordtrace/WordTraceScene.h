// The word tracing game: the child traces a word on a blackboard, watches the word's bonus video,
// then taps one of two teasers to choose the next word, until one word is left untraced.
#pragma once

#include <vector>

#include "base/Chain.h"
#include "games/tracing/wordtrace/LevelData.h"
#include "toolkit/AnswerLog.h"
#include "toolkit/GameFrame.h"
#include "toolkit/GameWrapper.h"
#include "tracing/TraceField.h"

namespace zavedorovu::wordtrace {

class BonusNode;
class TrailerNode;

class WordTraceScene : public Scene {
public:
    void init(WorksheetPlay<Problem> newPlay);

    Chain<Worksheet> theWorksheet;
    Chain<Problem> theProblem;
    bool nextProblemReady = false;
    Chain<Problem> nextProblem;
    Chain<Problem> trailerProblemA;
    Chain<Problem> trailerProblemB;
    Chain<int> workCount;
    Chain<int> workID;
    std::vector<int> remainingProblemIDs;

    tracefield::TraceField* traceField = nullptr;
    TrailerNode* trailerNode = nullptr;

protected:
    void onEntranceFinished() override;

private:
    enum class Work { None, Trace, Bonus, Trailer };

    void clearInternals();
    void refreshChildNodes();
    void addGuideLines();
    void fitGuideLinesToTheWord();
    void addTraceField();
    void addBoardFrame();
    void addBonusAndTrailer();
    void showOnly(Work work);

    void prepareFirstWork();
    void prepareNextWork();
    void beginTraceWork();
    void handleTraceWorkDidFinish();
    void beginBonusWork();
    void handleBonusWorkDidFinish();
    void beginTrailerWork();
    void handleTrailerWorkDidFinish();
    void handleSuccess();
    void handleFail();
    void speakWordAfter(Seconds delay, const std::string& key);

    WorksheetPlay<Problem> play;
    AnswerLog answerLog;
    GameFrame frame;
    Node* guideLines = nullptr;
    BonusNode* bonusNode = nullptr;
};

}  // namespace zavedorovu::wordtrace

using WordTrace =
    WorksheetGame<zavedorovu::wordtrace::WordTraceScene, zavedorovu::wordtrace::LevelData>;
