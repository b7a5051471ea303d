/*
 * Runs a worksheet as a chain of steps, each started by the callback of the one before: the board
 * slides in, the word is spoken, the balls fall out, the platform rises. Then the scene waits for
 * drags. When the board reports all slots filled, the word is spoken again, board and platform
 * leave, and the next problem starts the chain anew or the game ends in success. Setting
 * CurrentProblem rebuilds the screen, so node pointers from the problem before must not be used
 * after it.
 */
#include "games/spelling/spelling/SpellingScene.h"

#include "engine/Actions.h"
#include "games/spelling/spelling/MainDepot.h"
#include "locale/VoiceMoldManager.h"
#include "toolkit/GameFrame.h"
#include "toolkit/video/SignLanguageVideoPlayer.h"

namespace zavedorovu::spelling {
namespace {

constexpr char kNoSlot[] = "None";  // the correct answer in the record of a ball that is let go

constexpr Seconds kPauseAfterWord = 0.5f;
constexpr Seconds kPauseBeforePlatform = 0.2f;
constexpr Seconds kPauseAfterLastBall = 0.5f;

}  // namespace

void SpellingScene::init(WorksheetPlay<Problem> play) {
    play_ = std::move(play);
    // Reads play_, since play has been moved from.
    answerLog_ = {.game = "Spelling", .level = play_.LevelID, .sheet = play_.SheetID};
    CurrentWorksheet.update(play_.worksheet);
    clearInternals();
    // CurrentProblem is still the default one here, so this shows the background and frame with no
    // slots or balls until the entrance is over.
    refreshChildNodes();
}

void SpellingScene::onEntranceFinished() {
    prepareFirstWork();
    beginTheWork();
}

void SpellingScene::clearInternals() {
    CurrentProblem.callback = [this](const Problem& problem) {
        refreshChildNodes();
        SpokenWord = problem.Word;
    };
}

void SpellingScene::refreshChildNodes() {
    removeAllChildren();
    addFrame();

    // Chosen once and handed to board, platform and balls, so that they fit each other.
    const BallSize size = ballSizeFor(CurrentProblem.value.Word);
    addBoard(size);
    addPlatform(size);
    // Comes last: the number of balls and their places are taken from the platform's letters.
    for (size_t hole = 0; hole < ThePlatform->size(); ++hole) addAnswerBall(size, hole);
}

void SpellingScene::addFrame() {
    add(MainDepot().createBackgroundNode());
    TheGameNode = add(createGameNode(Anchor::MiddleBottom));
    TheProgressIndicator = addProgressIndicator(*this, Anchor::MiddleTop);
    TheProgressIndicator->setMax(CurrentWorksheet.value.size());
    TheProgressIndicator->setCurrent(ProblemID);
    addBackButton(*this)->setOnClick([this] { handleFail(); });
}

void SpellingScene::addBoard(BallSize size) {
    TheGameBoard = TheGameNode->add(
        create<GameBoard>(size),
        {.at = GameBoard::kRestingPlace, .anchor = Anchor::MiddleTop, .opacity = 0});
    TheGameBoard->CurrentProblem.follow(CurrentProblem);
    TheGameBoard->OnAllSlotsFilled = [this] { handleCorrectAnswer(); };
}

void SpellingScene::addPlatform(BallSize size) {
    ThePlatform = TheGameNode->add(
        create<Platform>(size),
        {.at = kGameSize.at(Anchor::MiddleBottom), .anchor = Anchor::MiddleBottom, .opacity = 0});
    // Makes the holes, one for each letter, so it must precede any question about size() or
    // places.
    ThePlatform->Letters.update(ballLettersFor(CurrentProblem.value));
}

void SpellingScene::addAnswerBall(BallSize size, size_t hole) {
    // A local copy, so that the callbacks below keep the platform of their own screen and do not
    // look up the member again.
    Platform* platform = ThePlatform;
    // The platform has just been added at its risen place, so this is where the ball belongs after
    // the ride, not during it.
    const Vec2 home = platform->positionForSlotInWorldSpace(hole);
    AnswerBall* ball = TheGameNode->add(
        create<AnswerBall>(size), {.at = TheGameNode->toLocal(home), .anchor = Anchor::Middle});
    ball->BallID.update(hole);
    ball->Letter.update(platform->Letters.value[hole]);
    ball->PassivePositionInWorldSpace.update(home);

    // The platform starts at opacity 0 and fades in, and its balls with it.
    ball->Opacity.follow(platform->Opacity);
    ball->PlatformPosition.follow(platform->Position);
    // Each move of the platform works out the ball's place again, which carries the ball along.
    ball->PlatformPosition.callback = [=](Vec2) {
        ball->PositionInWorldSpace.update(platform->positionForSlotInWorldSpace(hole));
    };

    ball->OnDragDidBegin = [=](const Touch&) { platform->hideShadowForBallID(hole); };
    // A ball drops in during the drag, as soon as it overlaps enough. One that is still held at
    // the end has therefore missed, and is recorded so below.
    ball->OnDragDidMove = [=, this](const Touch&) { dropIfOverItsSlot(*ball); };
    ball->OnDragDidCancel = [=](const Touch&) { platform->showShadowForBallID(hole); };
    ball->OnDragDidEnd = [=, this](const Touch&) {
        platform->showShadowForBallID(hole);
        answerLog_.record(ProblemID, ball->Letter.value, kNoSlot);
    };
}

void SpellingScene::dropIfOverItsSlot(AnswerBall& ball) {
    const std::string& letter = ball.Letter.value;
    std::vector<BallSlot*> open;
    std::vector<Rect> boxes;
    for (size_t index = 0; index < TheGameBoard->size(); ++index) {
        BallSlot* slot = TheGameBoard->slotAtIndex(index);
        // Only empty slots of the same letter are offered, so a wrong slot never takes the ball.
        // In "book" with both o's missing, either ball fits either slot.
        if (!slot->empty() || slot->Letter.value != letter) continue;
        open.push_back(slot);
        boxes.push_back(slot->worldBox());
    }
    // Compared in world space, since ball and slots have different parents. The index found is
    // valid for both lists, which are filled in step.
    const auto found = slotUnder(ball.worldBox(), boxes);
    if (!found) return;

    answerLog_.record(ProblemID, letter, letter);
    open[*found]->fillSlot();
    ball.playHitSound();
    // Stays last, since the ball may not outlive it, and letter refers into the ball.
    ball.removeFromParent();
}

void SpellingScene::prepareFirstWork() {
    ProblemID = CurrentWorksheet.value.beginProblemID();
    CurrentProblem.update(CurrentWorksheet.value.problemByID(ProblemID));
}

bool SpellingScene::prepareNextWork() {
    // The end is one past the last ID: with IDs 1 to 5 it is 6, and the step from 5 to 6 reports
    // that no work is left.
    if (++ProblemID >= CurrentWorksheet.value.endProblemID()) return false;
    CurrentProblem.update(CurrentWorksheet.value.problemByID(ProblemID));
    return true;
}

void SpellingScene::openingGameBoard() {
    TheGameBoard->run(TheGameBoard->actionForEnter([this] { openingWordSound(); }));
}

void SpellingScene::openingWordSound() {
    run(sequence(actionForSpeaking(), [this] { openingEjectBalls(); }));
}

void SpellingScene::openingEjectBalls() {
    TheGameBoard->run(TheGameBoard->actionForEjectBalls([this] { openingPlatform(); }));
}

void SpellingScene::openingPlatform() {
    // The opening ends here, with nothing to call back; the child's drags take over.
    ThePlatform->run(sequence(wait(kPauseBeforePlatform), ThePlatform->actionForEnter2({})));
}

void SpellingScene::closingWordSound() {
    const auto sign = [this] {
        SignLanguageVideoPlayer::playVideoIfSignLanguageMode(this,
                                                             SignLanguageVideoPlayer::kGeneralClip);
    };
    run(sequence(wait(kPauseAfterLastBall), sign, actionForSpeaking(),
                 [this] { closingGameBoard(); }));
}

void SpellingScene::closingGameBoard() {
    // Must come before prepareNextWork, which moves ProblemID on.
    TheProgressIndicator->setCurrent(ProblemID, /*done=*/true);

    // Drops whatever is left of the opening, so that it cannot compete with the exit.
    TheGameBoard->stopAllActions();
    TheGameBoard->run(TheGameBoard->actionForExit([this] {
        if (!prepareNextWork()) return handleSuccess();
        // The screen has been rebuilt by now, so this runs on the new board, not on the one whose
        // exit called back.
        beginTheWork();
    }));
    ThePlatform->stopAllActions();
    // Takes 0.4 s, while the board lingers for 0.8 s and slides for 0.4 s, so the platform is gone
    // before the rebuild.
    ThePlatform->run(ThePlatform->actionForExit({}));
}

Action SpellingScene::actionForSpeaking() const {
    // The word is read when the step runs, but the wait is fixed when the action is made: a word
    // of 2 s gives 2.5 s.
    return sequence([this] { VoiceMoldManager::shared().speak(SpokenWord); },
                    wait(CurrentProblem.value.SoundDuration + kPauseAfterWord));
}

void SpellingScene::handleSuccess() {
    completeGameAfter(0, play_.OnSuccess);
}

// Reached from the back button alone; a missed drop does not end the game.
void SpellingScene::handleFail() {
    if (play_.OnFail) play_.OnFail();
}

}  // namespace zavedorovu::spelling
