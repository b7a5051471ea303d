/*
 * Runs one worksheet of story sums from loading to the closing popup and decides what each touch
 * leads to. Touches on the cards and the board arrive as flags, which update() picks up once a
 * frame and hands to onAnswer() or onTouchedBoard(). Both lead to a turned board and a hint, a
 * simple one after a wrong card and the full one after the right card. playBoardFlip2() then
 * returns to the same sum, or onPuzzleComplete() moves on to the next. Since resetSequence()
 * clears sequencePlaying and simpleSequenceMode, a new hint sets them only after that call.
 */
#include "games/wordquiz/wordwindow/WordWindowScene.h"

#include "base/MavoUtil.h"
#include "base/Random.h"
#include "core/CCAppController.h"
#include "core/UserManager.h"
#include "engine/Actions.h"
#include "engine/Files.h"
#include "engine/Stage.h"
#include "engine/TextureCache.h"
#include "games/wordquiz/wordwindow/WordWindowSpace.h"
#include "locale/GameSoundManager.h"
#include "locale/VoiceMoldManager.h"
#include "toolkit/AnswerLog.h"

using namespace WordWindowSceneSpace;
using namespace zavedorovu::wordwindow;

namespace {

constexpr Seconds kShakeAfter = 10;
constexpr Seconds kCardHold = 5;
constexpr Seconds kAfterShine = 0.5f;
constexpr Seconds kBeforeNextProblem = 1;
constexpr Seconds kPopupDelay = 1.5f;
constexpr int kTransparent = 51;
constexpr Vec2 kEndShinesY{0, 285};

}  // namespace

Ref<Scene> WordWindowScene::createScene(const std::string& levelID) {
    const Ref<WordWindowScene> game = create<WordWindowScene>();
    game->setLevel(MavoUtil::stoi(levelID));
    return sceneWith(game);
}

void WordWindowScene::init() {
    for (const char* effect : {pickEffect, snapEffect, solveEffect, missEffect}) {
        sounds().preloadEffect(effect);
    }
    for (int frame = 0; frame <= 7; ++frame) {
        textureCache().load(picture(fmt::format("wordwindow_frame_question_{}.png", frame)));
    }
    for (int frame = 0; frame <= 5; ++frame) {
        textureCache().load(picture(fmt::format("wordwindow_frame_squence_{}.png", frame)));
    }
    frame_ = addGameFrame(*this, {.background = picture("wordwindow_background.png"),
                                  .onBack = [this] { stopSoundQuestion(); }});
    gameNode = frame_.gameNode;
    // This board belongs to no problem yet: createPuzzle() empties gameNode and builds a new one
    // for each sum.
    createBoard();
    // Skipping takes the same path as a touch on the right card, so it is logged as a right answer
    // and gives no answer while a hint runs.
    addSkipButton(*this, [this] { onAnswer(currentProblem.rightAnswer); });
    _durations.loadDurationsheet();
    everyFrame([this](Seconds dt) { update(dt); });
}

// Needs level_ to be set beforehand and a list with at least one problem, since createPuzzle()
// reads it with at(), which throws past the end.
void WordWindowScene::onStart() {
    const PlayList list = loadData(files::read(levelFileOf(hostLanguageCode())), level_,
                                   currentUser().playsAllWorksheets());
    worksheet_ = list.worksheet;
    problems = list.problems;
    currentProblemIndex = 0;
    frame_.progress->setMax(int(problems.size()), false);
    showPuzzle(0);
}

// The question is cut off, the music of the rows stops and the speed is the usual one.
void WordWindowScene::onExit() {
    putObjectRowEffect.stop();
    resetGameSpeed();
}

bool WordWindowScene::takesAnswers() const {
    return !answered && !sequencePlaying && !firstDisableActive;
}

void WordWindowScene::showPuzzle(int index) {
    frame_.progress->setCurrent(index + 1, false);
    createPuzzle(index);
}

void WordWindowScene::createPuzzle(int index) {
    currentProblem = problems.at(std::size_t(index));
    resetPuzzle();
    // The cards are released while their nodes still exist. removeAllChildren() then takes the
    // nodes away, so the raw pointers to them are cleared before new ones are made.
    releaseExamples();
    gameNode->removeAllChildren();
    board = nullptr;
    boardButton = nullptr;
    soundButton = nullptr;
    questionLabel = nullptr;
    sequenceNode = nullptr;
    rightFormulaNode = nullptr;
    shiningParticles.clear();
    createBoard();
    createSoundButton();
    createQuestion();
    createExamples();
    startFirstDisableExamples();
    playSoundQuestion(currentProblem.questionSpeech);
    if (currentProblem.type() == Type::Equation) selectStone();
}

void WordWindowScene::resetPuzzle() {
    answered = false;
    wrongAnswer = 0;
    resetSequence();
}

void WordWindowScene::update(Seconds dt) {
    // Idle time stands still during a hint and after the right answer, so the board is not shaken
    // while it is turned.
    if (!sequencePlaying && !answered) {
        noTouchTime += dt;
        if (noTouchTime >= kShakeAfter) {
            playBoardShake();
            noTouchTime = 0;
        }
    }
    if (soundRemainingTime > 0) {
        soundRemainingTime -= dt;
        if (soundRemainingTime <= 0) {
            soundRemainingTime = 0;
            enableSoundButton();
        }
    }
    if (firstDisableActive) {
        firstDisableRemainingTime -= dt;
        if (firstDisableRemainingTime <= 0) {
            endFirstDisableExamples();
            enableExamples();
            hideExamplesLabel();
            showExamplesLabel(true);
        }
    }
    // If a card and the board are touched in the same frame, the card wins. Both flags are dropped
    // below even when the touch was refused, so that it does not take effect later.
    if (exampleTouched) {
        onAnswer(touchedExample);
    } else if (boardTouched) {
        onTouchedBoard();
    }
    if (exampleTouched || boardTouched) {
        exampleTouched = boardTouched = false;
        touchedExample = 0;
    }
}

// Serves a touch on the board, where wrongAnswer is 0, and a wrong card, where onAnswer() has just
// set it to 1 to 4.
void WordWindowScene::onTouchedBoard() {
    if (answered || sequencePlaying) return;
    stopSoundQuestion();
    hideBoardContents();
    endFirstDisableExamples();
    disableExamples();
    transparentExamples();
    if (wrongAnswer >= 1 && wrongAnswer <= 4) {
        card(wrongAnswer)->setDisabledPicture(picture("wordwindow-btn-answer-wrong.png"));
    }
    playBoardFlip1();
    resetSequence();
    sequencePlaying = true;
    simpleSequenceMode = true;
}

void WordWindowScene::onAnswer(int answer) {
    stopSoundQuestion();
    noTouchTime = 0;
    // This test stands below the two lines above, so even a refused answer silences the question
    // and restarts the idle count.
    if (answered || sequencePlaying) return;
    if (answer == currentProblem.rightAnswer) {
        answered = true;
        playRightAnswerEffect(answer - 1, rightAnswerEffectTime);
        sounds().playEffectSound(solveEffect);
        // The hint waits for the card's effect and a short rest: 1.5 + 0.5 = 2 s.
        run(sequence(wait(rightAnswerEffectTime + kAfterShine), [this] { onFinishAnswer(); }));
    } else {
        wrongAnswer = answer;
        onTouchedBoard();
        // onTouchedBoard() has just dimmed all the cards; the chosen one is made opaque again,
        // which must come after that call.
        setOpacityExamples(answer - 1, kOpaque);
    }
    const AnswerLog log{.game = "workwindow",
                        .level = currentProblem.level,
                        .sheet = currentProblem.worksheet,
                        .pathWord = "wordwindow"};
    // Wrong answers are logged as well as right ones. The index still belongs to this problem, as
    // onPuzzleComplete() raises it only later.
    log.record(currentProblemIndex + 1, answer, currentProblem.rightAnswer);
}

void WordWindowScene::onFinishAnswer() {
    hideExamples();
    hideBoardContents();
    playBoardFlip1();
    // simpleSequenceMode stays false after this, which makes onEndPlayBoardFlip1() choose the
    // formula and the full hint.
    resetSequence();
    sequencePlaying = true;
}

void WordWindowScene::playBoardFlip2(Seconds delay) {
    // After the last sum the board does not turn back: the formula side stays up until the popup.
    if (answered && isFinishedLevel()) {
        run(sequence(wait(delay), [this] { onFinishedLevel(); }));
        return;
    }
    board->stopAllActions();
    board->run(sequence(
        wait(delay), [this] { onStartPlayBoardFlip2(); }, boardFlipBack(),
        [this] { onEndPlayBoardFlip2(); }));
}

void WordWindowScene::onStartPlayBoardFlip2() {
    resetGameSpeed();
    releaseSequence();
    releaseRightFormula();
    SoundEffect(sound("board_flip")).play();
}

void WordWindowScene::onEndPlayBoardFlip2() {
    // Clears sequencePlaying, so the cards and the board take touches again unless the sum is
    // answered.
    resetSequence();
    if (answered) {
        releaseRightFormula();
        return onPuzzleComplete();
    }
    showBoardContents();
    enableExamples();
    if (wrongAnswer >= 1 && wrongAnswer <= 4) {
        card(wrongAnswer)->setDisabledPicture(picture("wordwindow-btn-answer-disabled.png"));
    }
    // Without this a later touch on the board would mark the earlier wrong card once more.
    wrongAnswer = 0;
}

void WordWindowScene::onEndSequence() {
    // The full hint may have run faster; the shine and the wait before the turn are to last their
    // usual time.
    resetGameSpeed();
    for (const float x : {-endShineSpacing, 0.0f, endShineSpacing}) {
        createShiningParticle(Vec2(1280 + x, 0) + kEndShinesY);
    }
    run(sequence(wait(endShineTime), [this] { releaseShiningParticle(); }));
    sounds().playEffectSound(solveEffect);
    playBoardFlip2(simpleSequenceEndDelay);
}

// The formula lies where the closing popup puts its button, and would read through its dimming.
void WordWindowScene::onFinishedLevel() {
    resetGameSpeed();
    if (rightFormulaNode) rightFormulaNode->run(fadeOut(kPopupDelay));
    onPuzzleComplete();
}

void WordWindowScene::onPuzzleComplete() {
    frame_.progress->setCurrent(currentProblemIndex + 1, true);
    ++currentProblemIndex;
    if (currentProblemIndex < int(problems.size())) {
        // currentProblemIndex has already been raised, so the delayed call shows the next sum.
        run(sequence(wait(kBeforeNextProblem), [this] { showPuzzle(currentProblemIndex); }));
    } else {
        --currentProblemIndex;  // the last problem stays the current one
        completeGameAfter(kPopupDelay);
    }
}

void WordWindowScene::setGameSpeed(float speed) {
    stage().setTimeScale(speed);
}

void WordWindowScene::resetGameSpeed() {
    stage().setTimeScale(1);
}

void WordWindowScene::playSoundQuestion(const std::string& text) {
    // A sum without speech leaves the sound button enabled, as no countdown would be started to
    // bring it back.
    if (text.empty()) return;
    VoiceMoldManager::shared().speak(text);
    disableSoundButton();
    soundRemainingTime = _durations.getDuration(text);
}

void WordWindowScene::stopSoundQuestion() {
    soundRemainingTime = 0;
    enableSoundButton();
    // No stop call is made here; a single space is spoken in place of the question.
    VoiceMoldManager::shared().speak(" ");
}

// Each group of a hint has an animal of its own: a cat, and now and then the tiger or the bear.
void WordWindowScene::selectCatType() {
    // Draws again until the animal is new to this hint. There are six, 0 to 3 cats, 4 the tiger
    // and 5 the bear, so a seventh call without resetSequence() in between would never return.
    for (;;) {
        const int candidate =
            randomInt(0, 99) < tigerBearPercent ? 4 + randomInt(0, 1) : randomInt(0, 3);
        if (std::ranges::find(selectedCatTypes, candidate) != selectedCatTypes.end()) continue;
        catType = candidate;
        selectedCatTypes.push_back(candidate);
        return;
    }
}

std::string WordWindowScene::getCatFilename() const {
    // File numbers start at 1: type 4 gives "wordwindow-catpaw-05.png".
    return fmt::format("wordwindow-catpaw-{:02}.png", catType + 1);
}

std::string WordWindowScene::getCatFilename2() const {
    return fmt::format("wordwindow-catpaw-{:02}.png", catType2 + 1);
}

void WordWindowScene::playSoundAnimal(int index, Seconds delay) {
    const bool isEquation = currentProblem.type() == Type::Equation;
    // A group without stones makes no call. Equations skip this test, so index is not looked up in
    // objectCounts for them.
    if (!isEquation && currentProblem.objectCounts.at(std::size_t(index)) <= 0) return;
    const char* call = catType < 4 ? "turn_cat" : catType == 4 ? "turn_tiger" : "turn_bear";
    const SoundEffect effect(sound(call));
    if (delay <= 0) return effect.play();
    // The wait hangs on sequenceNode, which must exist by now, and not on the scene.
    sequenceNode->run(sequence(wait(delay), [effect] { effect.play(); }));
}

void WordWindowScene::selectStone() {
    stoneType = randomInt(0, 2);
}

std::string WordWindowScene::getStoneName() const {
    return stoneName(stoneType);
}
