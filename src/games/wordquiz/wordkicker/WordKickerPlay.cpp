// How the word kicker plays its problems: the panels slide in, the goalkeeper speaks, and a choice
// or the end of the time leads to one of the ball's sequences.
#include "base/Random.h"
#include "core/UserManager.h"
#include "engine/Actions.h"
#include "engine/Files.h"
#include "engine/ProgressTimer.h"
#include "games/wordquiz/wordkicker/WordKickerScene.h"
#include "locale/GameSoundManager.h"
#include "locale/LanguageManager.h"
#include "toolkit/AnswerLog.h"
#include "toolkit/GameFrame.h"

namespace WordKicker {
namespace {

constexpr char kWrongSound[] = "Common/Sounds/Effect/wrong.m4a";
constexpr char kFirstShotSound[] = "Common/Sounds/Effect/right1.m4a";
constexpr char kSecondShotSound[] = "Common/Sounds/Effect/right2.m4a";
constexpr char kFinalShotSound[] = "Common/Sounds/Effect/right3.m4a";
constexpr char kNextSound[] = "Common/Sounds/Effect/success.m4a";

constexpr Vec2 kProblemPanelHidden{0, 1427};
constexpr Vec2 kAnswerPanelShown{0, -630}, kAnswerPanelHidden{0, -1530};
constexpr Seconds kProblemPanelDelay = 0.2f;
constexpr Seconds kAnswerPanelDelay = 0.5f;
constexpr Seconds kPanelSlideIn = 0.5f;
constexpr Seconds kPanelSlideOut = 0.2f;
constexpr Seconds kAfterArrival = 0.05f;
constexpr Seconds kPopupDelay = 1;
constexpr Seconds kTimerInterval = 1;

// Where the ball crosses the middle of the field, and the mouth of the goal.
constexpr float kKeeperJumpsAt = 600;
constexpr float kNetAt = 1300;
// In seconds since the sequence began, unlike the two lines above, which are places of the ball.
constexpr float kNetStops = 2.9f;

constexpr char kTimerKey[] = "onTimerTick";

// True in the one frame that steps onto or over the line, even if no frame hits it exactly: from
// 590 to 615 crosses 600, and from 615 to 640 does not. A value that falls back does not count.
bool crosses(float before, float after, float line) {
    return before < line && after >= line;
}

}  // namespace

void WordKickerScene::onEnter() {
    startGame();
}

// The data

void WordKickerScene::loadData(int level, int* worksheet) {
    const std::string table = sceneTable(_mode);
    const std::vector<KickerRow> rows = readKickerTable(table, files::read(table));
    DrawnProblems drawn =
        drawProblems(rows, currentLanguageTag(), level, currentUser().playsAllWorksheets(), table);
    *worksheet = drawn.worksheet;
    _problems = std::move(drawn.problems);
}

// The play

void WordKickerScene::startGame() {
    for (const char* effect :
         {kWrongSound, kFirstShotSound, kSecondShotSound, kFinalShotSound, kNextSound}) {
        sounds().preloadEffect(effect);
    }
    loadData(_level, &_worksheet);
    loadDurationsheet();
    _progress->setMax(problemCount());
    _currentProblem = 0;
    startGame_show();
}

// Sets up the current problem, and runs once more after the last one, when the index equals the
// number of problems: then it ends the game. Touches stay off until the answer panel has arrived.
void WordKickerScene::startGame_show() {
    resetExampleButtons(true);
    if (_currentProblem >= problemCount()) {
        _progress->setCurrent(problemCount() + 1);  // every dot done
        setTouchEnabled(false);
        _goalpost->resetGlobalZOrder();
        completeGameAfter(kPopupDelay);
        return;
    }
    _progress->setCurrent(_currentProblem + 1);
    setTouchEnabled(false);
    _state = kChoosing;
    _elapsed = 0;
    _goalpost->startNewProblem();
    _ball->startNewProblem();
    _goalkeeper->startNewProblem();
    _kicker->startNewProblem();
    resetBirdMarkInBalloon();
    showProblem();

    // Out of the window, the panels stay hidden until they slide in.
    _problemPanel->apply({.at = kProblemPanelHidden, .visible = false});
    _answerPanel->apply({.at = kAnswerPanelHidden, .visible = false});
    _problemPanel->run(sequence(wait(kProblemPanelDelay), show(),
                                ease(moveTo(kPanelSlideIn, _problemPanelShown), curve::backOut)));
    _answerPanel->run(sequence(
        wait(kAnswerPanelDelay), show(),
        ease(moveTo(kPanelSlideIn, kAnswerPanelShown), curve::backOut),
        [this] {
            // The time limit and the speech start when the cards are in place, so that the slide
            // costs the child no time.
            setTouchEnabled(true);
            startTimer();
            touchSpeakerButton(false, true);
        },
        wait(kAfterArrival)));
}

void WordKickerScene::startGame_NextProblem() {
    if (!isLastProblem()) sounds().playEffectSound(kNextSound);
    _problemPanel->run(sequence(moveTo(kPanelSlideOut, kProblemPanelHidden), hide()));
    // The problem changes only when the answer panel is out of sight, as the new cards would
    // otherwise show during the slide.
    _answerPanel->run(sequence(moveTo(kPanelSlideOut, kAnswerPanelHidden), hide(), [this] {
        ++_currentProblem;
        startGame_show();
    }));
}

// The timer runs on through a wrong choice.

void WordKickerScene::startTimer() {
    const int limit = currentProblem().timeLimit;
    // No limit is stored as kNoTimeLimit, not as 0, because 0 means that the time has run out.
    _remainingSeconds = limit > 0 ? limit : kNoTimeLimit;
    if (_countdownLabel) _countdownLabel->setText(std::to_string(_remainingSeconds));
    const bool isTimed = _remainingSeconds < kNoTimeLimit;
    if (isTimed) {
        every(
            kTimerInterval, [this] { onTimerTick(kTimerInterval); }, kTimerKey);
    }
    if (_timeBar) _timeBar->setVisible(isTimed);
    if (_timeFill && isTimed) {
        _timeFill->stopAllActions();
        _timeFill->run(progressFromTo(Seconds(_remainingSeconds), ProgressTimer::kFull, 0));
    }
}

void WordKickerScene::stopTimer() {
    cancelTimer(kTimerKey);
    if (_timeFill) _timeFill->stopAllActions();
}

void WordKickerScene::onTimerTick(float) {
    if (--_remainingSeconds <= 0) {
        _remainingSeconds = 0;
        stopTimer();
        // During a wrong shot the timer only leaves 0 behind. onTick_wronganswer() finds it when
        // the ball is done and starts the timeover then, so that two sequences do not overlap.
        if (_state == kChoosing) start_timeover();
    }
    if (_countdownLabel) _countdownLabel->setText(std::to_string(_remainingSeconds));
}

// A choice

void WordKickerScene::onExampleSelected(Node* card, bool) {
    const auto chosen = std::ranges::find(_cards, card);
    // A card that is not in the list counts as the last one, which keeps the index in range.
    const std::size_t index = std::min<std::size_t>(chosen - _cards.begin(), kCardCount - 1);
    const std::string& choice = _answerTexts[index];
    const AnswerLog log{.game = _mode.gameName, .level = _level, .sheet = _worksheet};
    // Every choice is recorded, so a problem that is missed twice and then solved gives three
    // entries. Problems are numbered from 1 here.
    log.record(_currentProblem + 1, choice, currentProblem().answer);

    if (!currentProblem().isAnswer(choice)) return start_wronganswer(card);
    if (isLastProblem()) return start_correctanswer_final();
    if (randomChance()) return start_correctanswer_2();
    start_correctanswer_1();
}

// All sequences run under the one key "onTick", and each tick method returns at once unless the
// state is its own. `_elapsed` restarts at 0, since the ball's motion is reckoned from it.
void WordKickerScene::startSequence(State state, void (WordKickerScene::*onTick)(float)) {
    _state = state;
    setTouchEnabled(false);
    _elapsed = 0;
    everyFrame([this, onTick](Seconds dt) { (this->*onTick)(dt); }, "onTick");
}

void WordKickerScene::start_wronganswer(Node* card) {
    startSequence(kWrongAnswer, &WordKickerScene::onTick_wronganswer);
    _kicker->setAnimation_3_kick_fail();
    _goalkeeper->setAnimation_5_idle();
    setCardPicture(static_cast<NineSlice*>(card), "card_off.png");
    sounds().playEffectSound(kWrongSound);
}

void WordKickerScene::start_timeover() {
    startSequence(kTimeover, &WordKickerScene::onTick_timeover);
    // The timeover balloon does not mark the cards, so they are marked here. The goalkeeper then
    // says the sentence once more, and his mark stays until the next problem.
    showAnswerCards();
    showTimeoverBalloon();
    _kicker->setAnimation_1_idle();
    touchSpeakerButton(false, false);
}

void WordKickerScene::start_correctanswer_1() {
    startSequence(kFirstShot, &WordKickerScene::onTick_correctanswer_1);
    _goalkeeper->setAnimation_7_1_goal();
    showAnswerBalloon();
    // This also sets the kicker's animation, which is why only the goalkeeper's is chosen here.
    touchSpeakerButton(true, false);
    stopTimer();
    sounds().playEffectSound(kFirstShotSound);
}

void WordKickerScene::start_correctanswer_2() {
    startSequence(kSecondShot, &WordKickerScene::onTick_correctanswer_2);
    _goalkeeper->setAnimation_7_1_goal();
    showAnswerBalloon();
    touchSpeakerButton(true, false);
    stopTimer();
    sounds().playEffectSound(kSecondShotSound);
}

void WordKickerScene::start_correctanswer_final() {
    startSequence(kFinalShot, &WordKickerScene::onTick_correctanswer_final);
    _goalkeeper->setAnimation_5_idle();
    showAnswerBalloon();
    touchSpeakerButton(true, false);
    stopTimer();
    sounds().playEffectSound(kFinalShotSound);
}

// The sequences, frame by frame

void WordKickerScene::nextProblem(const std::string& tick) {
    // The tick ends before the panels slide out. If it ran on, each frame of the slide would ask
    // for the next problem again.
    cancelTimer(tick);
    startGame_NextProblem();
}

void WordKickerScene::onTick_wronganswer(float dt) {
    if (_state != kWrongAnswer) return;
    _elapsed += dt;
    if (!_ball->processBall_wronganswer(_elapsed, dt)) return;
    // Cancelled before start_timeover() can begin its own tick under the same key, which a later
    // cancel would stop.
    cancelTimer("onTick");
    resetExampleButtons(true);
    if (_remainingSeconds < 1) {
        _ball->startNewProblem_notmove();
        return start_timeover();
    }
    _state = kChoosing;
    _elapsed = 0;
    _ball->startNewProblem();
    _kicker->setAnimation_1_idle();
    _goalkeeper->setAnimation_5_idle();
    setTouchEnabled(true);
}

void WordKickerScene::onTick_timeover(float dt) {
    if (_state != kTimeover) return;
    _elapsed += dt;
    // The ball is asked first in every frame, so it moves on while the goalkeeper speaks. The next
    // problem waits for both.
    if (_ball->processBall_timeover(_elapsed, dt) && !_isSpeaking) nextProblem("onTick");
}

void WordKickerScene::onTick_correctanswer_1(float dt) {
    if (_state != kFirstShot) return;
    _elapsed += dt;
    if (_ball->processBall_correctanswer_1(_elapsed, dt)) {
        if (!_isSpeaking) nextProblem("onTick");
        return;
    }
    _goalkeeper->setEyesTarget(_ball->GetBallPosition_world());
}

void WordKickerScene::onTick_correctanswer_2(float dt) {
    if (_state != kSecondShot) return;
    followShot(dt, &WordKicker_NodeBall::processBall_correctanswer_2, false);
}

void WordKickerScene::onTick_correctanswer_final(float dt) {
    if (_state != kFinalShot) return;
    followShot(dt, &WordKicker_NodeBall::processBall_correctanswer_final, true);
}

// Steps the ball and starts what depends on where it is. The place and the time before the step
// are kept, because crosses() compares them with those after it. At 600 the goalkeeper jumps, or
// flies in the final shot; at 1300 the net begins to move, and it stops at 2.9 seconds.
void WordKickerScene::followShot(float dt, bool (WordKicker_NodeBall::*process)(float, float),
                                 bool isFinal) {
    const float before = _elapsed;
    const Vec2 from = _ball->GetBallPosition_local();
    _elapsed += dt;
    if ((_ball->*process)(_elapsed, dt)) {
        if (!_isSpeaking) nextProblem("onTick");
        return;
    }
    if (!isFinal) _goalkeeper->setEyesTarget_onlyX(_ball->GetBallPosition_world());
    const Vec2 to = _ball->GetBallPosition_local();
    if (crosses(from.x, to.x, kKeeperJumpsAt)) {
        _goalkeeper->setAnimation_feather();
        if (isFinal) {
            _goalkeeper->doFly();
        } else {
            _goalkeeper->doJump();
        }
    }
    if (crosses(from.x, to.x, kNetAt)) _goalpost->startGoalAnimation();
    if (crosses(before, _elapsed, kNetStops)) _goalpost->stopGoalAnimation();
}

}  // namespace WordKicker
