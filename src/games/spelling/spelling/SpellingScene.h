// The spelling game: a word is shown and spoken, some of its letters drop out, and the child drags
// them back from among the balls on the platform. Every problem builds the whole screen anew.
#pragma once

#include "games/spelling/spelling/AnswerBall.h"
#include "games/spelling/spelling/GameBoard.h"
#include "games/spelling/spelling/Platform.h"
#include "toolkit/AnswerLog.h"
#include "toolkit/GameWrapper.h"
#include "toolkit/ProgressIndicator.h"

namespace zavedorovu::spelling {

class SpellingScene : public Scene {
public:
    void init(WorksheetPlay<Problem> play);

    bool isLastProblem() const { return ProblemID >= CurrentWorksheet.value.lastProblemID(); }

    Chain<Worksheet> CurrentWorksheet;
    Chain<Problem> CurrentProblem;

protected:
    void onEntranceFinished() override;

private:
    void clearInternals();
    void refreshChildNodes();
    void addFrame();
    void addBoard(BallSize size);
    void addPlatform(BallSize size);
    void addAnswerBall(BallSize size, size_t hole);
    void dropIfOverItsSlot(AnswerBall& ball);

    void prepareFirstWork();
    bool prepareNextWork();

    void beginTheWork() { openingGameBoard(); }
    void openingGameBoard();
    void openingWordSound();
    void openingEjectBalls();
    void openingPlatform();

    void handleCorrectAnswer() { closingWordSound(); }
    void closingWordSound();
    void closingGameBoard();
    Action actionForSpeaking() const;

    void handleSuccess();
    void handleFail();

    WorksheetPlay<Problem> play_;
    AnswerLog answerLog_;
    int ProblemID = 0;  // from 1
    std::string SpokenWord = " ";

    Node* TheGameNode = nullptr;
    ProgressIndicator* TheProgressIndicator = nullptr;
    GameBoard* TheGameBoard = nullptr;
    Platform* ThePlatform = nullptr;
};

}  // namespace zavedorovu::spelling

using Spelling =
    WorksheetGame<zavedorovu::spelling::SpellingScene, zavedorovu::spelling::LevelData>;
