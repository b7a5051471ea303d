// The word kicker: a sentence with a gap stands in the goalkeeper's speech balloon while the
// goalkeeper says it, and the child taps the one of four cards that fills the gap. A right card
// sends the kicker's shot into the goal; a wrong one fails the kick, and the child tries again
// while the problem's time runs on. When the time is over, the answer is shown and the ball rolls
// away. The math kicker is the same scene, with sums in place of sentences.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "engine/ProgressTimer.h"
#include "engine/Scene.h"
#include "games/wordquiz/wordkicker/Ball.h"
#include "games/wordquiz/wordkicker/Birds.h"
#include "games/wordquiz/wordkicker/LevelData.h"
#include "toolkit/DurationSheet.h"
#include "toolkit/ProgressIndicator.h"

namespace WordKicker {

extern const char* const fontName;
extern const Color textColor;
extern const Color timeoverAnswerColor;
extern const Color correctAnswerColor;

class WordKickerScene : public Layer {
public:
    enum State {
        kNotStarted,
        kChoosing,
        kTimeover,
        kWrongAnswer,
        kFirstShot,
        kSecondShot,
        kFinalShot
    };
    static constexpr int kCardCount = 4;
    static constexpr int kNoTimeLimit = 99999;

    // Sets the mode, and builds the scene for the level, which is a number.
    static Ref<Scene> createScene(const std::string& levelID, GAMETYPE type);

    bool init();
    void setLevel(int level) { _level = level; }

    // For players and tests.
    int state() const { return _state; }
    bool takesChoices() const { return _touchEnabled && _state == kChoosing; }
    const WordKickerProblemStruct& currentProblem() const { return _problems.at(_currentProblem); }
    int currentProblemIndex() const { return _currentProblem; }
    int problemCount() const { return int(_problems.size()); }
    int worksheet() const { return _worksheet; }
    int remainingSeconds() const { return _remainingSeconds; }
    bool isSpeaking() const { return _isSpeaking; }
    NineSlice* card(int index) const { return _cards.at(index); }
    const std::string& answerText(int index) const { return _answerTexts.at(index); }
    const Node* correctCard() const { return _correctCard; }
    float cardWidth() const { return _cardWidth; }
    const NineSlice* balloon() const { return _balloon; }
    const Node* problemTextNode() const { return _problemTextNode; }
    const Sprite* speakerButton() const { return _speakerButton; }
    const Label* countdownLabel() const { return _countdownLabel; }
    const Node* timeBar() const { return _timeBar; }
    const WordKicker_NodeBall* ball() const { return _ball; }
    const WordKicker_NodeBirdGoalkeeper* goalkeeper() const { return _goalkeeper; }
    const WordKicker_NodeBirdKicker* kicker() const { return _kicker; }
    const WordKicker_NodeGoalpost* goalpost() const { return _goalpost; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    // The layout: WordKickerLayout.cpp
    std::string picture(std::string_view name) const;
    void makeExampleButtons();
    void makeExampleButtons_sub(NineSlice* card, Label* label, float x, float y);
    void makeSpeakerButton();
    void makeTimeBar();
    void resetBirdMarkInBalloon();
    void showProblem();
    void showTimeoverBalloon();
    void showAnswerBalloon();
    enum class Answer { Gap, TimeOver, Correct };
    void showBalloon(Answer answer);
    float makeProblemLabels(const std::string& text, int answerPos, int answerLength, float y,
                            bool showAnswer, bool timeover);
    void calcBalloonSize(float width);
    void makeExamples();
    void resetExampleButtons(bool on);
    void showAnswerCards();
    void setCardPicture(NineSlice* card, std::string_view name);
    void touchSpeakerButton(bool isAnswer, bool restoreMarks);
    // The cards and the speaker hear touches only while the play takes a choice, so that nothing
    // seems to take a touch while the panels slide or the ball flies.
    void setTouchEnabled(bool enabled);
    float speakerWidth() const { return _speakerButton->width(); }

    // The play: WordKickerPlay.cpp
    void loadData(int level, int* worksheet);
    void loadDurationsheet() { _durations.loadDurationsheet(); }
    float getDuration(const std::string& text) const { return _durations.getDuration(text); }
    void startGame();
    void startGame_show();
    void startGame_NextProblem();
    void startTimer();
    void stopTimer();
    void onTimerTick(float);
    void onExampleSelected(Node* card, bool fromCard);
    void startSequence(State state, void (WordKickerScene::*onTick)(float));
    void start_wronganswer(Node* card);
    void start_timeover();
    void start_correctanswer_1();
    void start_correctanswer_2();
    void start_correctanswer_final();
    void onTick_wronganswer(float dt);
    void onTick_timeover(float dt);
    void onTick_correctanswer_1(float dt);
    void onTick_correctanswer_2(float dt);
    void onTick_correctanswer_final(float dt);
    void followShot(float dt, bool (WordKicker_NodeBall::*process)(float, float), bool isFinal);
    void nextProblem(const std::string& tick);
    bool isLastProblem() const { return _currentProblem >= problemCount() - 1; }

    ModeSettings _mode = modeSettings();
    bool _touchEnabled = false;
    std::vector<Listening> _choiceListenings;  // of the cards and the speaker
    Node* _gameNode = nullptr;
    int _state = kNotStarted;
    float _elapsed = 0;
    WordKicker_NodeGoalpost* _goalpost = nullptr;
    WordKicker_NodeBall* _ball = nullptr;
    WordKicker_NodeBirdGoalkeeper* _goalkeeper = nullptr;
    WordKicker_NodeBirdKicker* _kicker = nullptr;
    Node* _problemPanel = nullptr;
    NineSlice* _balloon = nullptr;
    Sprite* _speakerButton = nullptr;
    bool _isSpeaking = false;
    Sprite* _kickerMark = nullptr;
    Sprite* _keeperMark = nullptr;
    Node* _problemTextNode = nullptr;
    float _maxTextWidth = 0;
    Vec2 _problemPanelShown;
    float _minCardLabelWidth = 748;
    float _maxCardLabelWidth = 0;
    float _cardWidth = 0;
    Node* _answerPanel = nullptr;
    std::array<NineSlice*, kCardCount> _cards{};
    Node* _correctCard = nullptr;
    std::vector<std::string> _answerTexts = std::vector<std::string>(kCardCount);
    std::array<Label*, kCardCount> _cardLabels{};
    Label* _countdownLabel = nullptr;
    Node* _timeBar = nullptr;  // shown to the child while a time limit runs
    ProgressTimer* _timeFill = nullptr;
    int _remainingSeconds = kNoTimeLimit;
    std::vector<WordKickerProblemStruct> _problems;
    int _level = 0;
    int _worksheet = 0;
    int _currentProblem = 0;
    ProgressIndicator* _progress = nullptr;
    DurationSheet _durations{durationsSheet(_mode)};
};

}  // namespace WordKicker
