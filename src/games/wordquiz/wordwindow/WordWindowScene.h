// The word window. A story sum is shown on a board and read aloud; the child answers on one of four
// cards. A touch on the board or a wrong card turns the board over to a hint of stones; the right
// card turns it to the right formula, while animal paws carry the stones that act the sum out.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "games/wordquiz/wordwindow/LevelData.h"
#include "games/wordquiz/wordwindow/Rules.h"
#include "locale/SoundEffect.h"
#include "toolkit/AnswerLog.h"
#include "toolkit/DurationSheet.h"
#include "toolkit/GameFrame.h"

class WordWindowScene : public Layer {
public:
    using Problem = zavedorovu::wordwindow::Problem;
    using Type = zavedorovu::wordwindow::WordWindowProblemType;

    static Ref<Scene> createScene(const std::string& levelID);

    void init();
    void setLevel(int level) { level_ = level; }

    const Problem& problem() const { return currentProblem; }
    int problemIndex() const { return currentProblemIndex; }
    bool isFinishedLevel() const { return currentProblemIndex + 1 == int(problems.size()); }
    // The cards take answers: no hint runs, the hold is over, and the answer is not given yet.
    bool takesAnswers() const;
    bool isSequencePlaying() const { return sequencePlaying; }
    ui::Button* card(int number) const { return exampleButtons.at(std::size_t(number - 1)); }
    // What a hint brings onto the board and takes off it.
    Node* hintNode() const { return sequenceNode; }

protected:
    void onEntranceFinished() override { onStart(); }
    void onExit() override;

private:
    void onStart();
    void showPuzzle(int index);
    void createPuzzle(int index);
    void resetPuzzle();
    void update(Seconds dt);
    void onAnswer(int answer);
    void onTouchedBoard();
    void onFinishAnswer();
    void playBoardFlip2(Seconds delay);
    void onStartPlayBoardFlip2();
    void onEndPlayBoardFlip2();
    void onEndSequence();
    void onFinishedLevel();
    void onPuzzleComplete();
    void setGameSpeed(float speed);
    void resetGameSpeed();
    void playSoundQuestion(const std::string& text);
    void stopSoundQuestion();
    void selectCatType();
    std::string getCatFilename() const;
    std::string getCatFilename2() const;
    void playSoundAnimal(int index, Seconds delay);
    void selectStone();
    std::string getStoneName() const;

    // In WordWindowBoard.cpp
    void createBoard();
    void showBoardContents();
    void hideBoardContents();
    void playBoardFlip1();
    Action boardFlipBack();
    void playBoardShake();
    void createSoundButton();
    void enableSoundButton();
    void disableSoundButton();
    void createQuestion();
    void createExamples();
    void releaseExamples();
    void enableExamples();
    void disableExamples();
    void transparentExamples();
    void setOpacityExamples(int index, int opacity);
    void hideExamples();
    void hideExamplesLabel();
    void showExamplesLabel(bool fade);
    void startFirstDisableExamples();
    void endFirstDisableExamples();
    void createRightFormula();
    void releaseRightFormula();
    void createShiningParticle(Vec2 at);
    void releaseShiningParticle();
    void playRightAnswerEffect(int index, Seconds duration);

    // In WordWindowStones.cpp
    void onEndPlayBoardFlip1();
    void playHintSimpleSequence();
    void playHintSequence();
    void resetSequence();
    void releaseSequence();
    Sprite* addStone(const std::string& image, Vec2 at, Node* parent = nullptr);
    // A stone that a paw carries off the board beyond the window's edge: no longer one to count.
    Sprite* addCarriedStone(const std::string& image, Vec2 at, Node& paw);
    // The outline or dark mark of where a stone stands or stood.
    Sprite* addPlace(const std::string& image, Vec2 at, Node* parent = nullptr);
    Node* addRow(const std::string& image, float y, int firstSlot, Node* parent = nullptr);
    void revealAt(Node* node, const SoundEffect& sound);
    void playHintSimpleSequenceAddition();
    void playHintSimpleSequenceSubtraction();
    void simpleTakeAway(int slot, float y);
    void playHintSimpleSequenceComparison();
    void playAddStoneAllComparisonSimple(int part, int count, bool topIsMore);
    void playHintSimpleSequenceMultiply();
    void playHintSimpleSequenceInclusion();
    void playHintSimpleSequenceEquation();
    Node* addEquationCard(int index, Vec2 at, bool withStones);
    void addStoneAtCard(Node* card, int count);
    void turnQuestionCard(Node* card, int value);

    // In WordWindowFullHints.cpp
    float screenTop() const;
    float getTopPosY() const;
    float getBottomPosY() const;
    float getCurLinePosY() const;
    void calculateCurLine();
    void calculateCurLineSub();
    void playAddStoneAll(int group, int count);
    void playSubStoneAll(int count);
    void playAddStone(const std::string& image);
    void playAddStonePack(const std::string& image);
    void playSubStone(const std::string& image);
    void playSubStonePack(const std::string& image);
    void playHintSequenceAddition();
    void playHintSequenceSubtraction();
    void playHintSequenceComparison();
    void playAddStoneComparison(int part, bool topIsMore);
    void playAddStonePackComparison(int part, bool topIsMore);
    void playHintSequenceMultiply();
    void playHintSequenceInclusion();
    void slidePaw(Sprite* paw, int first, int last, float y, int group);
    void playHintSequenceEquation();
    void playSoundPutObjectRow();
    void stopSoundPutObjectRow();

    int level_ = 0;
    int worksheet_ = 0;
    std::vector<Problem> problems;
    int currentProblemIndex = 0;
    Problem currentProblem;
    DurationSheet _durations{"wordwindow/sound/durations.tsv"};

    GameFrame frame_;
    Node* gameNode = nullptr;
    Sprite* board = nullptr;
    ui::Button* boardButton = nullptr;
    ui::Button* soundButton = nullptr;
    Node* questionLabel = nullptr;
    std::array<ui::Button*, 4> exampleButtons{};
    std::array<Node*, 4> exampleLabels{};
    std::array<Node*, 4> exampleSubLabels{};
    Node* sequenceNode = nullptr;
    Node* rightFormulaNode = nullptr;
    std::vector<Node*> shiningParticles;

    bool boardTouched = false;
    bool exampleTouched = false;
    int touchedExample = 0;
    bool answered = false;
    bool sequencePlaying = false;
    bool simpleSequenceMode = false;
    int wrongAnswer = 0;
    Seconds noTouchTime = 0;
    Seconds soundRemainingTime = 0;
    Seconds firstDisableRemainingTime = 0;
    bool firstDisableActive = false;
    Seconds sequenceTime = 0;

    int accumulateCount = 0;
    int curLine = 0;
    float startPosY = 0;
    std::array<Node*, zavedorovu::wordwindow::kMostStones> stoneSprites{};
    int stoneCount = 0;
    int stoneType = 0;
    std::vector<int> selectedCatTypes;
    int catType = 0;
    int catType2 = 0;
    SoundEffect putObjectRowEffect{"games/wordwindow/sounds/put_object_row.m4a"};
};
