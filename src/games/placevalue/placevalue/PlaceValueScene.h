// Place value. Three water tanks hold a number, one drop for each hundred, ten and one. The child
// drags drops of 100, 10 and 1 from the land into their tanks, or out of a tank, until the tanks
// hold the number in the answer box; ten drops of a kind turn into one drop of the next tank.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "games/placevalue/placevalue/LevelData.h"
#include "games/placevalue/placevalue/Rules.h"
#include "games/placevalue/placevalue/WaterDropPiece.h"
#include "toolkit/AnswerLog.h"
#include "toolkit/DurationSheet.h"
#include "toolkit/GameFrame.h"

class PlaceValueScene : public Layer {
public:
    using Problem = zavedorovu::placevalue::Problem;
    using Kind = zavedorovu::placevalue::Kind;
    using Counts = zavedorovu::placevalue::Counts;

    static Ref<Scene> createScene(const std::string& levelID);

    void init();
    void setLevel(int level) { answerLog_.level = level; }

    const Problem& problem() const { return _problems.at(_currentProblem); }
    int currentProblem() const { return _currentProblem; }
    bool isLastProblem() const { return _currentProblem + 1 == int(_problems.size()); }
    // What the tanks hold now. During a carry the carried drop is not counted yet.
    const Counts& counts() const { return counts_; }
    int value() const { return counts_.value(); }
    // Drops can be moved: no carry is under way, and the answer has not been reached.
    bool takesMoves() const { return !carrying_ && !cleared_; }
    bool isCleared() const { return cleared_; }
    const std::vector<WaterDropTankPiece*>& piecesOf(Kind kind) const { return pieces(kind); }
    WaterDropLandPiece* landDropOf(Kind kind) const;
    Node* tankArea(Kind kind) const;

protected:
    void onEntranceFinished() override { onStart(); }

private:
    void onStart();
    void showBoard(int index);
    void createBoard(int index);
    void addScenery(float offset, const std::string& prefix);
    void addTanks(float offset, const std::string& prefix, bool withNumbers);
    void addAnswer(float offset, const std::string& prefix, bool withDigits);
    void addParticles();
    void hideUnusedHundreds(int index);
    Sprite* addPlate(Kind kind, Node* tank, const std::string& name, bool withNumbers);
    void onSkip();
    void update(Seconds);
    float slideDistance() const;
    Rect confinement() const;

    // In PlaceValueDrops.cpp
    WaterDropLandPiece* createWaterDropLandPiece(Kind kind);
    WaterDropTankPiece* createWaterDropTankPiece(Kind kind);
    void onDropLaid(WaterDropLandPiece& drop);
    void onDropTakenOut(WaterDropTankPiece& drop);
    void showSubtractionSplash(Vec2 at);
    void judge();
    void record();
    std::vector<WaterDropTankPiece*>& pieces(Kind kind);
    const std::vector<WaterDropTankPiece*>& pieces(Kind kind) const;

    // In PlaceValueTanks.cpp
    void adjustWaterDropInTank(Kind kind, bool animate, bool added, int from);
    void setTankCount(Kind kind, int count);
    void upgradeTankPiece(Kind from);
    void sayNumber(int number) const;

    // In PlaceValueClear.cpp
    void onStageClear();
    void pourPlate(Kind kind, Seconds at, float offset);
    Action readDigit(const std::string& label, int said, Color tint);
    void slide();
    void onLevelComplete();
    Seconds voiceLength(int number) const;

    AnswerLog answerLog_{.game = "PlaceValue"};
    DurationSheet _durations{"NumberVoice/Durations.tsv"};
    std::vector<Problem> _problems;
    int _currentProblem = 0;
    int _answerNumber = 0;
    int _startNumber = 0;
    Counts counts_;
    std::vector<WaterDropTankPiece*> _tank100Pieces, _tank10Pieces, _tank1Pieces;
    WaterDropPiece* held_ = nullptr;
    bool carrying_ = false;
    bool cleared_ = false;
    bool _skipped = false;

    GameFrame frame_;
    Sprite* sky_ = nullptr;
    Node* _gameNode = nullptr;
    Node* _tank100Particle = nullptr;
    Node* _tank10Particle = nullptr;
    Node* _tank1Particle = nullptr;
    Node* _answerParticle = nullptr;
    std::array<Vec2, 3> cloudPositions_;
};
