// The multiplication board. For a x b the child hangs b strings of a lamps into the columns of a
// window, one after the other onto the glowing guide. Each string lights up, the running total is
// said and written as a sum, and the full board flies its numbers into the spoken fact.
#pragma once

#include <string>
#include <vector>

#include "games/placevalue/multiplicationboard/LevelData.h"
#include "games/placevalue/multiplicationboard/MultiplicationBoardPiece.h"
#include "locale/SoundEffect.h"
#include "toolkit/AnswerLog.h"
#include "toolkit/DurationSheet.h"
#include "toolkit/GameFrame.h"

class MultiplicationBoardScene : public Layer {
public:
    using Problem = zavedorovu::multiplicationboard::Problem;

    static Ref<Scene> createScene(const std::string& levelID);

    void init();
    void setLevel(int level) { answerLog_.level = level; }

    const Problem& problem() const { return _problems.at(_currentProblem); }
    bool isLastProblem() const { return _currentProblem + 1 == int(_problems.size()); }
    int currentProblem() const { return _currentProblem; }
    int snappedCount() const { return _snappedCount; }
    const std::vector<MultiplicationBoardPiece*>& bulbs() const { return _bulbs; }
    const std::vector<Node*>& guides() const { return _guides; }
    Node* expressionRow() const { return _expressionNode; }
    // Throws std::out_of_range once every string hangs.
    Node* getCurGuide() const { return _guides.at(_snappedCount); }
    bool isCurGuideShown() const;

protected:
    void onEnter() override;
    void onEntranceFinished() override { onStart(); }

private:
    void onStart();
    void showBoard(int index);
    void createBoard(int index);
    void addWindow();
    void addBoardNumbers();
    void addGuides();
    void placeBulbs();
    Rect addStringBoard(Size string, int count);
    void onSkip();

    void onPicked(MultiplicationBoardPiece& bulb);
    void onSnapped(MultiplicationBoardPiece& bulb);
    void onLaid();
    void onCancelled();
    void snapTheRest();
    void lightLamps(MultiplicationBoardPiece& bulb);
    void count(MultiplicationBoardPiece& bulb);
    void afterCount();
    void setGuideOpacity(int opacity);
    void pointBulbsAt(Node* guide);
    void bringNextString(Vec2 home);

    // In MultiplicationBoardExpressions.cpp
    void makeExpression(bool showPicked, bool showSum);
    void makeCompleteExpression();
    Seconds getCompleteExpressionAniTime() const;
    void runCompletion();
    Action sayFact();
    Action flyIntoExpression(const std::string& boardName, const std::string& label);
    Action showExpressionLabel(const std::string& name, SoundEffect voice);
    void flyResult();
    void celebrate();
    void showCaption();
    void onBoardComplete();
    void createShiningParticle();
    void startParticle();
    void stopParticle();
    void playOnLampSound() const;
    Seconds numberDuration(int number) const;

    AnswerLog answerLog_{.game = "MultiplicationBoard"};
    DurationSheet _durations{"NumberVoice/Durations.tsv"};
    std::vector<Problem> _problems;
    int _currentProblem = 0;
    int _multiplicand = 0;
    int _multiplier = 0;
    int _snappedCount = 0;
    bool _skipping = false;
    bool boardDone_ = false;

    GameFrame frame_;
    Node* _gameNode = nullptr;
    Node* _particleNode = nullptr;
    Node* _expressionNode = nullptr;
    std::vector<MultiplicationBoardPiece*> _bulbs;
    std::vector<Node*> _guides;
};
