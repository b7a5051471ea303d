// Quick facts: a stack of sums whose results are left open. The top one lies on a gauge that
// drains with its time; the child taps the gem that holds its answer. A wrong gem, or the time
// running out, breaks a gem and starts the fact again; right answers in a row fill the combo.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/ClippingNode.h"
#include "engine/LoadingBar.h"
#include "engine/ParticleSystem.h"
#include "engine/ui/Slider.h"
#include "games/placevalue/quickfacts/LevelData.h"
#include "games/placevalue/quickfacts/QuizAnswerPiece.h"
#include "games/placevalue/quickfacts/QuizLabel.h"
#include "toolkit/AnswerLog.h"
#include "toolkit/GameFrame.h"

// Keeps the state of one round and declares the steps that change it. `quizzes` holds the facts to
// be solved and `quizIndex` picks the current one, which the public queries read. Play starts
// through `onEntranceFinished`, which calls `onStart`. The combo, the remaining time and the timer
// state are plain fields shared by the methods defined here and those in QuickFactsQuiz.cpp.
class QuickFactsScene : public Layer {
public:
    using Problem = zavedorovu::quickfacts::Problem;

    static Ref<Scene> createScene(const std::string& levelID);

    void init();
    // The level is kept in the answer log itself, so there is no second copy to hold in step.
    void setLevel(int level) { answerLog_.level = level; }

    // `at` checks the index, so a call while `quizzes` is still empty throws std::out_of_range
    // instead of reading past the end.
    const Problem& quiz() const { return quizzes.at(std::size_t(quizIndex)); }
    int currentQuiz() const { return quizIndex; }
    int currentWorkSheet() const { return workSheet; }
    int combo() const { return comboCount; }
    // Zero means running. The field starts at 1, so a new scene does not count.
    bool isCounting() const { return timerState == 0; }
    const std::vector<QuizAnswerPiece*>& pieces() const { return answerPieces; }
    // The cast keeps the comparison signed. With three facts, index 2 gives 3 < 3, so there is no
    // next; an empty list gives 1 < 0, also false.
    bool isExistNextQuiz() const { return quizIndex + 1 < int(quizzes.size()); }
    // Compares text, not value: "07" would not match "7". It goes through `quiz()`, so it needs a
    // current fact.
    bool isRightAnswer(const std::string& text) const { return text == quiz().answer; }

protected:
    void onEnter() override;
    void onEntranceFinished() override { onStart(); }
    void onExit() override;

private:
    void addGauge();
    void addDebugTools();
    void onStart();
    void loadData(int level);
    void selectWorkSheet();
    void onNextQuiz();
    void onBreakTime();
    void onCompleteLevel(float delay);
    void update(Seconds frameTime);
    void onTimeOut();
    void startTimer();
    void stopTimer();
    Seconds breakDelay() const;

    // In QuickFactsQuiz.cpp
    void createQuiz();
    void showQuiz();
    void onAttachQuiz(bool atOnce);
    void disappearQuiz();
    void createExample();
    void showExample();
    void onSelect(QuizAnswerPiece& piece);
    void onRight(QuizAnswerPiece& piece);
    void onWrong(QuizAnswerPiece& piece);
    void onSkip();
    void showComboGauge();
    void createRightEffect();
    void playRightEffect(int row, QuizAnswerPiece& piece);
    Vec2 gaugePoint() const;

    AnswerLog answerLog_{.game = "QuickFacts", .pathWord = "Quickfacts"};
    std::vector<int> workSheets;
    std::vector<Problem> levelRows;
    std::vector<Problem> quizzes;
    int workSheet = 0;
    int workSheetTestCount = 0;
    int quizIndex = 0;
    int comboCount = 0;
    float remainTime = 0;
    float limitTime = 0;
    int timerState = 1;

    GameFrame frame_;
    Node* gameNode = nullptr;
    Node* quizNode = nullptr;
    Node* exampleNode = nullptr;
    Sprite* gaugeSprite = nullptr;
    ClippingNode* gaugeClipper = nullptr;
    Ref<Node> timeBarHolder;
    LoadingBar* timeBar = nullptr;
    Label* workSheetTestLabel = nullptr;
    ui::Slider* lifeTimeSlider = nullptr;
    Label* lifeTimeLabel = nullptr;
    ui::Slider* timeSlider = nullptr;
    Label* timeLabel = nullptr;
    std::vector<QuizLabel*> quizLabels;
    std::vector<QuizAnswerPiece*> answerPieces;
    // One row for each possible choice, five systems in a row. The braces set them all to null
    // until they are created.
    std::array<std::array<ParticleSystem*, 5>, zavedorovu::quickfacts::kMostChoices> rightEffects{};
};
