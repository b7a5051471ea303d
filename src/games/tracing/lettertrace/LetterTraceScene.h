// The letter tracing game: the child traces one letter after another on writing lines. Some letters
// are followed by a bonus video, and at the higher levels the child calls up the next letter.
#pragma once

#include "base/Chain.h"
#include "games/tracing/lettertrace/LevelData.h"
#include "toolkit/AnswerLog.h"
#include "toolkit/GameFrame.h"
#include "toolkit/GameWrapper.h"
#include "tracing/TraceField.h"

namespace zavedorovu::lettertrace {

class BonusNode;
class TrailerNode;

class LetterTraceScene : public Scene {
public:
    void init(WorksheetPlay<Problem> newPlay);

    // The sign-language clip of a text's first letter.
    static std::string getVideoFile(const std::string& text);

    Chain<int> TraceWorkMaxIndex;
    Chain<int> TraceWorkIndex;  // from 1
    Chain<Worksheet> TheWorksheet;
    Chain<Problem> TheTraceWork;
    Chain<Problem> NextTraceWork;

protected:
    void onEntranceFinished() override;

private:
    enum class Stage { Tracing, Bonus, Trailer };

    void requireNoBlankWork() const;
    void clearInternals();
    void refreshChildNodes();
    void addGuideLines();
    void addTraceField();
    void addBonusAndTrailer();
    void showOnly(Stage stage);

    void prepareFirstWork() { prepareWork(TheWorksheet.value.beginProblemID()); }
    bool prepareNextWork() { return prepareWork(TraceWorkIndex.value + 1); }
    bool prepareWork(int problemID);
    bool isLastWork() const { return TraceWorkIndex.value >= TheWorksheet.value.lastProblemID(); }
    void handleTraceWorkMaxIndexValueUpdate(int count) { frame.progress->setMax(count); }
    void handleTraceWorkIndexValueUpdate(int index) { frame.progress->setCurrent(index); }
    void handleTheTraceWorkValueUpdate(const Problem& work);
    void handleNextTraceWorkValueUpdate(const Problem& work);
    void drawSignLanguageVideo();

    void beginTheWork();
    void handleTraceWorkDidEnd();
    void playBonusVideo();
    void handleBonusWorkDidEnd();
    void showTrailer();
    void handleTrailerWorkDidEnd();
    void handleSuccess();
    void handleFail();

    WorksheetPlay<Problem> play;
    AnswerLog answerLog;
    GameFrame frame;
    Node* guideLines = nullptr;
    tracefield::TraceField* traceField = nullptr;
    BonusNode* bonusNode = nullptr;
    TrailerNode* trailerNode = nullptr;
};

}  // namespace zavedorovu::lettertrace

using LetterTrace =
    WorksheetGame<zavedorovu::lettertrace::LetterTraceScene, zavedorovu::lettertrace::LevelData>;
