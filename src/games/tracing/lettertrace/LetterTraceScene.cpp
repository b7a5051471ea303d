/*
 * Runs a worksheet of letters as a chain of stages: tracing, then a bonus video if the work has
 * one, then either a short pause or a trailer with a button, and so on to the next letter. The
 * works travel through Chain values: prepareWork updates them, and their callbacks fill the trace
 * field, the bonus, the trailer and the progress display. The end of one stage calls the handler
 * that starts the next, and showOnly keeps the stages' nodes apart. The callbacks use nodes that
 * init builds, so no work may be prepared before init is through.
 */
#include "games/tracing/lettertrace/LetterTraceScene.h"

#include "base/Ascii.h"
#include "base/ContentError.h"
#include "engine/Actions.h"
#include "games/tracing/lettertrace/BonusNode.h"
#include "games/tracing/lettertrace/MainDepot.h"
#include "games/tracing/lettertrace/TrailerNode.h"
#include "locale/LanguageManager.h"
#include "toolkit/video/SignLanguageVideoPlayer.h"
#include "tracing/TraceAnswers.h"

namespace zavedorovu::lettertrace {
namespace {

using tracefield::TraceField;

constexpr int kLastSignedLevel = 2;
constexpr int kLastLevelWithoutTrailer = 5;

constexpr float kMiddleX = kGameSize.width / 2;
constexpr float kTopLineY = 1400.5f;
constexpr float kMiddleLineY = 1065.5f;
constexpr float kBottomLineY = 399.5f;
constexpr Vec2 kFieldPosition{kMiddleX, 765.5f};
constexpr Size kFieldSize = kGameSize * 0.85f;

constexpr Seconds kFadeInTime = 0.3f;
constexpr Seconds kSignDelay = 0.5f;
constexpr Seconds kPauseBetweenLetters = 0.5f;
constexpr Seconds kPauseAfterBonus = 1.0f;
constexpr Seconds kPopupDelay = 1.0f;

// "A ... is for ... apple", while the bonus video plays.
struct BonusCue {
    // The name of the cue's timer, by which beginTheWork cancels a cue that has not yet spoken.
    const char* key;
    Seconds delay;
};
// The three delays are counted from the start of the bonus, not from one another: the voices come
// at 1.2, 2.4 and 3.6 seconds.
constexpr BonusCue kLetterCue{"playBonusVideo_Delay_1", 1.2f};
constexpr BonusCue kJoiningCue{"playBonusVideo_Delay_2", 2.4f};
constexpr BonusCue kWordCue{"playBonusVideo_Delay_3", 3.6f};

// A pale band; what is traced is a furrow in two browns within a wider pale rim. Pale on pale
// sand, the bands alone stand at 1.4:1, so each lies on a brown casing, wider on either side than
// half the band, that makes the letter to follow stand at 3:1 on the sand; inside the casing the
// band is filled with the beach's own sand, as on the beach.
tracefield::TraceFieldStyle letterStyle() {
    using enum tracefield::TraceLineStyle::Type;
    // An alpha of 153 out of 255 is 60 %, so the sand laid beneath still tints the band.
    constexpr Color kPale{255, 255, 255, 153};
    constexpr Color kFurrow{86, 57, 29};
    constexpr Color kGuide{135, 88, 40};
    constexpr Color kSand{227, 189, 124};  // of the beach's picture
    constexpr float kBand = 80;
    constexpr float kRim = 110;
    // 50 on either side: the casing of the 80 wide band is 180 wide, that of the 110 wide rim 210.
    constexpr float kEdges = 2 * 50;
    // The list goes from the bottom layer to the top one: casings, sand, pale wash, furrow, and
    // last the furrow's dark core and the thin guide line. An entry moved up the list would be
    // covered by the wider ones that follow it.
    return {.padding = tracefield::TraceFieldStyle::kUsualPadding,
            .lineStyles = {{FutureStrokes, kBand + kEdges, kGuide},
                           {PastStrokes, kRim + kEdges, kGuide},
                           {CurrentRemainder, kBand + kEdges, kGuide},
                           {CurrentTraced, kRim + kEdges, kGuide},
                           {FutureStrokes, kBand, kSand},
                           {PastStrokes, kRim, kSand},
                           {CurrentRemainder, kBand, kSand},
                           {CurrentTraced, kRim, kSand},
                           {FutureStrokes, kBand, kPale},
                           {PastStrokes, kRim, kPale},
                           {CurrentRemainder, kBand, kPale},
                           {CurrentTraced, kRim, kPale},
                           {PastStrokes, kBand, kFurrow},
                           {CurrentTraced, kBand, kFurrow},
                           {PastStrokes, 50, kDarkBrown},
                           {CurrentTraced, 50, kDarkBrown},
                           {CurrentRemainder, 10, kGuide}}};
}

}  // namespace

// The check for blank works comes first, so a faulty table throws before any node is built. The
// callbacks are set next, and they reach for nodes that refreshChildNodes makes; this works
// because the first update of a work waits for onEntranceFinished.
void LetterTraceScene::init(WorksheetPlay<Problem> newPlay) {
    play = std::move(newPlay);
    requireNoBlankWork();
    answerLog = {.game = "LetterTrace", .level = play.LevelID, .sheet = play.SheetID};
    TheWorksheet.update(play.worksheet);
    MainDepot().preloadSoundEffects();
    clearInternals();
    refreshChildNodes();
}

// A work that the table left blank has nothing to trace, so no child could finish the play.
void LetterTraceScene::requireNoBlankWork() const {
    const Worksheet& sheet = play.worksheet;
    // The end is one past the last ID, as in prepareWork. The first blank work found ends the
    // check, and its ID goes into the message.
    for (int id = sheet.beginProblemID(); id < sheet.endProblemID(); ++id) {
        if (!sheet.problemByID(id).letter.empty()) continue;
        throw ContentError("{}: work {} of level {}, worksheet {} has nothing to trace",
                           kLevelTable.path, id, play.LevelID, play.SheetID);
    }
}

// The work must be prepared before it begins, as beginTheWork has the letter of TheTraceWork
// spoken.
void LetterTraceScene::onEntranceFinished() {
    prepareFirstWork();
    beginTheWork();
}

void LetterTraceScene::clearInternals() {
    TraceWorkMaxIndex.callback = [this](int count) { handleTraceWorkMaxIndexValueUpdate(count); };
    TraceWorkIndex.callback = [this](int index) { handleTraceWorkIndexValueUpdate(index); };
    TheTraceWork.callback = [this](const Problem& work) { handleTheTraceWorkValueUpdate(work); };
    NextTraceWork.callback = [this](const Problem& work) { handleNextTraceWorkValueUpdate(work); };
}

void LetterTraceScene::refreshChildNodes() {
    removeAllChildren();
    // The handler looks up bonusNode at the click, so it may be set here although the bonus is
    // added further down.
    const auto onBackClick = [this] {
        bonusNode->setVisible(false);
        handleFail();
    };
    frame = addGameFrame(*this, {.background = MainDepot().backgroundPicture(),
                                 .dotsAnchor = Anchor::MiddleTop,
                                 .onBackClick = onBackClick});
    // These three add their nodes to the game node of the frame, which therefore has to be there
    // first.
    addGuideLines();
    addTraceField();
    addBonusAndTrailer();
}

void LetterTraceScene::addGuideLines() {
    const MainDepot depot;
    guideLines = frame.gameNode->add(create<Node>());
    guideLines->add(Sprite::create(depot.outerLinePicture()), {.at = {kMiddleX, kTopLineY}});
    guideLines->add(Sprite::create(depot.middleLinePicture()), {.at = {kMiddleX, kMiddleLineY}});
    guideLines->add(Sprite::create(depot.outerLinePicture()), {.at = {kMiddleX, kBottomLineY}});
}

void LetterTraceScene::addTraceField() {
    const Ref<TraceField> field = TraceField::create();
    field->UseDefaultBackground.update(false);
    field->TheStyle.update(letterStyle());
    // The log gets an entry whenever a touch ends, and another kind of entry once the whole letter
    // is done. Both carry the index of the current work, so the end is recorded before
    // handleTraceWorkDidEnd can move on.
    field->OnTouchEnded = [this](TraceField*) {
        recordWorkMiddle(answerLog, TraceWorkIndex.value);
    };
    field->OnTraceWorkFinished = [this](TraceField*) {
        recordWorkEnd(answerLog, TraceWorkIndex.value);
        handleTraceWorkDidEnd();
    };
    traceField = frame.gameNode->add(
        field,
        {.at = kFieldPosition, .anchor = Anchor::Middle, .size = kFieldSize, .visible = false});
}

void LetterTraceScene::addBonusAndTrailer() {
    bonusNode = frame.gameNode->add(create<BonusNode>(), {.size = kGameSize, .visible = false});
    bonusNode->OnVideoCompleted = [this] {
        // The bonus stays in view for another second after its video, and then the play goes on as
        // if there had been no bonus.
        run(sequence(wait(kPauseAfterBonus), [this] { handleBonusWorkDidEnd(); }));
    };

    trailerNode = frame.gameNode->add(create<TrailerNode>(), {.size = kGameSize, .visible = false});
    trailerNode->OnNextButtonClicked = [this] {
        MainDepot::soundForGoodAssetTouch().play();
        handleTrailerWorkDidEnd();
    };
}

// The writing lines belong to the tracing stage and come and go with the field.
void LetterTraceScene::showOnly(Stage stage) {
    guideLines->setVisible(stage == Stage::Tracing);
    traceField->setVisible(stage == Stage::Tracing);
    bonusNode->setVisible(stage == Stage::Bonus);
    trailerNode->setVisible(stage == Stage::Trailer);
}

// Makes the given work the current one and returns false if the ID lies past the end. The index is
// updated before isLastWork is asked, because the answer depends on it. With IDs 1 to 5, preparing
// 4 also hands 5 to the trailer, preparing 5 leaves the trailer's text as it was, and 6 returns
// false with TheTraceWork still at 5.
bool LetterTraceScene::prepareWork(int problemID) {
    const Worksheet& sheet = TheWorksheet.value;
    TraceWorkMaxIndex.update(sheet.size());
    TraceWorkIndex.update(problemID);
    if (problemID >= sheet.endProblemID()) return false;
    TheTraceWork.update(sheet.problemByID(problemID));
    if (!isLastWork()) NextTraceWork.update(sheet.problemByID(problemID + 1));
    return true;
}

// Fills the bonus along with the field, even for a work without a bonus; whether it is shown is
// decided later, in handleTraceWorkDidEnd.
void LetterTraceScene::handleTheTraceWorkValueUpdate(const Problem& work) {
    traceField->assignWork(work.letter);
    bonusNode->VideoFilePath.update(MainDepot().videoFilePathByFileName(work.videoFileName));
    bonusNode->LetterText.update(work.letter);
    bonusNode->WordText.update(work.word);
    drawSignLanguageVideo();
}

void LetterTraceScene::handleNextTraceWorkValueUpdate(const Problem& work) {
    trailerNode->NextButtonText.update(work.letter);
}

void LetterTraceScene::drawSignLanguageVideo() {
    // Levels 1 and 2 have the signs; from level 3 on the method returns at once, whatever the
    // language mode.
    const bool isSignedLevel = play.LevelID >= 1 && play.LevelID <= kLastSignedLevel;
    if (!isSignedLevel || !LanguageManager::getInstance().isSignLanguageMode()) return;
    run(sequence(wait(kSignDelay), [this] {
        // The letter is read when the delay is over, so the clip is that of the work which is
        // current by then.
        SignLanguageVideoPlayer::playVideoIfSignLanguageMode(
            this, getVideoFile(TheTraceWork.value.letter));
    }));
}

std::string LetterTraceScene::getVideoFile(const std::string& text) {
    // "Ba" gives "Videos/asl_b_hand.mp4": the first byte, in lower case. An empty text is no error
    // here, it just leaves the place between the underscores empty.
    return "Videos/asl_" + toLower(text.substr(0, 1)) + "_hand.mp4";
}

void LetterTraceScene::beginTheWork() {
    // After a video that was too short for them, the last bonus's words must not be heard here.
    for (const BonusCue& cue : {kLetterCue, kJoiningCue, kWordCue}) cancelTimer(cue.key);
    showOnly(Stage::Tracing);
    // The field is made transparent after it is shown, so that it fades in from nothing. The
    // letter is spoken when the fade is complete, 0.3 seconds later.
    traceField->setOpacity(0);
    traceField->run(sequence(fadeIn(kFadeInTime), [this] {
        MainDepot::soundForLetter(TheTraceWork.value.letter).play();
    }));
}

// A work without a bonus goes straight to the handler that otherwise follows the video, so the
// choice of the next step is made in one place.
void LetterTraceScene::handleTraceWorkDidEnd() {
    if (TheTraceWork.value.hasBonusWork) {
        playBonusVideo();
    } else {
        handleBonusWorkDidEnd();
    }
}

void LetterTraceScene::playBonusVideo() {
    showOnly(Stage::Bonus);
    bonusNode->startPlay();
    MainDepot::soundForTraceEnd().play();

    const auto playAt = [this](const BonusCue& cue, const SoundEffect& voice) {
        // The voice is copied into the closure, since the reference passed to playAt may be gone
        // when the timer fires. It also means that the sounds are chosen now, from the work whose
        // bonus is starting.
        const auto speak = [voice] { voice.play(); };
        after(cue.delay, speak, cue.key);
    };
    playAt(kLetterCue, MainDepot::soundForLetter(TheTraceWork.value.letter));
    playAt(kJoiningCue, MainDepot().soundForLetterBetweenWords());
    playAt(kWordCue, MainDepot::soundForWord(TheTraceWork.value.word));
}

// Chooses what follows a finished work. The last one ends the game, whatever the level. Otherwise
// level 6 and above wait at the trailer for the child's click, while level 5 and below go on by
// themselves after half a second.
void LetterTraceScene::handleBonusWorkDidEnd() {
    if (isLastWork()) {
        handleSuccess();
    } else if (play.LevelID > kLastLevelWithoutTrailer) {
        showTrailer();
    } else {
        run(sequence(wait(kPauseBetweenLetters), [this] { handleTrailerWorkDidEnd(); }));
    }
}

void LetterTraceScene::showTrailer() {
    showOnly(Stage::Trailer);
    // Marks the current letter as done while the trailer waits. The index itself moves on later,
    // when the button is clicked and prepareNextWork runs.
    frame.progress->setCurrent(TraceWorkIndex.value, /*done=*/true);
    MainDepot::soundForWorkComplete().play();
}

void LetterTraceScene::handleTrailerWorkDidEnd() {
    // Tracing starts again only if there was a next work to prepare; past the end nothing is
    // begun.
    if (prepareNextWork()) beginTheWork();
}

void LetterTraceScene::handleSuccess() {
    // The guide lines are left alone: they stay in view if the last letter had no bonus, and are
    // already hidden if it had one. The success handler is called a second later.
    traceField->setVisible(false);
    bonusNode->setVisible(false);
    trailerNode->setVisible(false);
    completeGameAfter(kPopupDelay, play.OnSuccess);
}

void LetterTraceScene::handleFail() {
    // The handler may be unset, and calling an empty std::function would throw.
    if (play.OnFail) play.OnFail();
}

}  // namespace zavedorovu::lettertrace
