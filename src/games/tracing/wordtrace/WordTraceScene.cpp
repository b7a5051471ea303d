#include "games/tracing/wordtrace/WordTraceScene.h"

#include <algorithm>

#include "base/Random.h"
#include "engine/NineSlice.h"
#include "games/tracing/wordtrace/BonusNode.h"
#include "games/tracing/wordtrace/MainDepot.h"
#include "games/tracing/wordtrace/TrailerNode.h"
#include "locale/VoiceMoldManager.h"
#include "toolkit/NodeScopeGuard.h"
#include "tracing/TraceAnswers.h"

namespace zavedorovu::wordtrace {
namespace {

using tracefield::TraceField;

constexpr float kMiddleX = kGameSize.width / 2;
constexpr float kTopLineY = 1289.864f;
constexpr float kMiddleLineY = 1067.114f;
constexpr float kBottomLineY = 510.136f;
constexpr Size kFieldSize{kGameSize.width, kGameSize.height * 0.65f};
// A word longer than the board slides along it as it is traced, within the board's frame, and
// fades out over a letter and a little more where the frame would cut it: its letters ran under
// the frame and were cut by the board's edge.
constexpr float kFrameInset = 70;
// The marker where a stroke begins sits a little outside the word's outline, as before the top of
// the "b" or the "y": the field keeps this much more room from the frame, so that the marker of
// the first and the last stroke of a long word stands whole inside it.
constexpr float kMarkerReach = 45;
constexpr float kCaptionOverFrame = 20;  // between the bonus word's descenders and the frame
constexpr float kFadedEnds = 320;
// A word too long for the board is written smaller, down to this share of the height of the
// lines, so that it shows whole rather than cut, where "butterfly" slid along as "butt".
constexpr float kLeastWordShare = 0.4f;
constexpr float kLineYs[] = {kTopLineY, kMiddleLineY, kBottomLineY};
constexpr Vec2 kFieldPosition{kMiddleX, kGameSize.height / 2 - 104.136f};

constexpr Seconds kFirstWordDelay = 0.6f;
constexpr Seconds kWordDelay = 1.2f;
constexpr Seconds kPopupDelay = 1.0f;
constexpr char kTraceWordKey[] = "WordTraceScene::beginTraceWork::soundForWord";
constexpr char kBonusWordKey[] = "WordTraceScene::beginBonusWork::soundForWord";

// Cream chalk for what is to come, green for what is done, and a thin blue line to follow.
tracefield::TraceFieldStyle chalkStyle() {
    using enum tracefield::TraceLineStyle::Type;
    constexpr Color kGuide{45, 130, 205};  // deep enough to stand at 3:1 on the chalk
    return {.scrollable = true,
            .padding = tracefield::TraceFieldStyle::kUsualPadding,
            .lineStyles = {{FutureStrokes, 80, kChalk},
                           {PastStrokes, 80, kGreenChalk},
                           {CurrentRemainder, 80, kChalk},
                           {CurrentTraced, 80, kGreenChalk},
                           {CurrentRemainder, 10, kGuide}},
            .leastFitShare = kLeastWordShare,
            .fadedEnds = kFadedEnds};
}

}  // namespace

void WordTraceScene::init(WorksheetPlay<Problem> newPlay) {
    play = std::move(newPlay);
    answerLog = {.game = "WordTrace", .level = play.LevelID, .sheet = play.SheetID};
    Worksheet numbered;
    for (Problem problem : play.worksheet) {
        problem.problemID = numbered.size() + 1;
        numbered.add(std::move(problem));
    }
    theWorksheet.update(numbered);
    MainDepot().preloadSoundEffects();
    clearInternals();
    refreshChildNodes();
}

void WordTraceScene::onEntranceFinished() {
    prepareFirstWork();
    beginTraceWork();
}

void WordTraceScene::clearInternals() {
    workCount.callback = [this](int count) { frame.progress->setMax(count); };
    workID.callback = [this](int id) { frame.progress->setCurrent(id); };
    theProblem.callback = [this](const Problem& problem) {
        traceField->assignWork(problem.word);
        fitGuideLinesToTheWord();
        bonusNode->picture.update(problem.teaserImage);
        bonusNode->VideoFilePath.update(MainDepot().videoFilePathByFileName(problem.bonusVideo));
        bonusNode->text.update(problem.word);
    };
}

void WordTraceScene::refreshChildNodes() {
    removeAllChildren();
    const auto onBackClick = [this] {
        bonusNode->setVisible(false);
        handleFail();
    };
    frame = addGameFrame(*this, {.background = MainDepot().backgroundPicture(),
                                 .dotsAnchor = Anchor::MiddleTop,
                                 .onBackClick = onBackClick});
    addGuideLines();
    addTraceField();
    addBoardFrame();
    addBonusAndTrailer();
    showOnly(Work::None);
}

void WordTraceScene::addGuideLines() {
    const MainDepot depot;
    guideLines = frame.gameNode->add(create<Node>());
    guideLines->add(Sprite::create(depot.outerLinePicture()), {.at = {kMiddleX, kTopLineY}});
    guideLines->add(Sprite::create(depot.middleLinePicture()), {.at = {kMiddleX, kMiddleLineY}});
    guideLines->add(Sprite::create(depot.outerLinePicture()), {.at = {kMiddleX, kBottomLineY}});
}

// A word written smaller stands on the same lines drawn closer, about the middle of the field, as
// the field centres the word. Without a word to trace, the lines stand where they always do.
void WordTraceScene::fitGuideLinesToTheWord() {
    const float height = Rect(traceField->TheTraceString.value.boundingBox(false)).size.height;
    const float share = height > 0 ? height / traceField->height() : 1;
    const auto& lines = guideLines->children();
    for (std::size_t i = 0; i < lines.size() && i < std::size(kLineYs); ++i) {
        const float y = kFieldPosition.y + (kLineYs[i] - kFieldPosition.y) * share;
        lines[i]->setPosition({lines[i]->position().x, y});
    }
}

void WordTraceScene::addTraceField() {
    const Ref<TraceField> field = TraceField::create();
    field->UseDefaultBackground.update(false);
    field->ClippingEnabled.update(false);
    field->TheStyle.update(chalkStyle());
    field->OnTouchEnded = [this](TraceField*) { recordWorkMiddle(answerLog, workID.value); };
    field->OnTraceWorkFinished = [this](TraceField*) {
        recordWorkEnd(answerLog, workID.value);
        const NodeScopeGuard guard(this);
        handleTraceWorkDidFinish();
    };
    const float board = frame.visibleArea().size.width - 2 * (kFrameInset + kMarkerReach);
    traceField = frame.gameNode->add(
        field, {.at = kFieldPosition,
                .anchor = Anchor::Middle,
                .size = {std::min(kFieldSize.width, board), kFieldSize.height}});
}

// Along the window's edges whatever its shape, so that it is always whole. The guide lines run
// under it, and so do the letters of a long word that are scrolled out of sight.
void WordTraceScene::addBoardFrame() {
    const Rect visible = frame.visibleArea();
    frame.gameNode->addIfAny(NineSlice::create(MainDepot().boardFramePicture()),
                             {.at = visible.middle(), .size = visible.size});
}

void WordTraceScene::addBonusAndTrailer() {
    bonusNode = frame.gameNode->add(create<BonusNode>(), {.size = kGameSize});
    bonusNode->keepCaptionAbove(frame.visibleArea().minY() + kFrameInset + kCaptionOverFrame);
    bonusNode->OnVideoCompleted = [this] {
        const NodeScopeGuard guard(this);
        handleBonusWorkDidFinish();
    };
    trailerNode = frame.gameNode->add(create<TrailerNode>(), {.size = kGameSize});
    trailerNode->clear();  // laid out at its size
    trailerNode->problemA.follow(trailerProblemA);
    trailerNode->problemB.follow(trailerProblemB);
    trailerNode->onNextProblemChosen = [this](TrailerNode&, Problem chosen) {
        const NodeScopeGuard guard(this);
        nextProblem.update(chosen);
        nextProblemReady = true;
        MainDepot::soundForGoodAssetTouch().play();
        handleTrailerWorkDidFinish();
    };
}

void WordTraceScene::showOnly(Work work) {
    guideLines->setVisible(work == Work::Trace);
    traceField->setVisible(work == Work::Trace);
    bonusNode->setVisible(work == Work::Bonus);
    trailerNode->setVisible(work == Work::Trailer);
}

void WordTraceScene::prepareFirstWork() {
    const Worksheet& sheet = theWorksheet.value;
    remainingProblemIDs.clear();
    for (int id = sheet.beginProblemID(); id < sheet.endProblemID(); ++id) {
        remainingProblemIDs.push_back(id);
    }
    workCount.update(std::max(sheet.size() - 1, 0));
    workID.update(1);
    nextProblemReady = false;
    if (remainingProblemIDs.empty()) return;
    const int first = Random::sample(remainingProblemIDs, 1).front();
    nextProblem.update(sheet.problemByID(first));
    nextProblemReady = true;
}

void WordTraceScene::prepareNextWork() {
    workID.update(workID.value + 1);
}

void WordTraceScene::beginTraceWork() {
    if (!nextProblemReady) return handleSuccess();
    theProblem.update(nextProblem.value);
    nextProblemReady = false;
    std::erase(remainingProblemIDs, theProblem.value.problemID);
    showOnly(Work::Trace);
    speakWordAfter(workID.value <= 1 ? kFirstWordDelay : kWordDelay, kTraceWordKey);
}

void WordTraceScene::handleTraceWorkDidFinish() {
    beginBonusWork();
}

void WordTraceScene::beginBonusWork() {
    showOnly(Work::Bonus);
    bonusNode->startBonusWork();
    speakWordAfter(kWordDelay, kBonusWordKey);
}

void WordTraceScene::handleBonusWorkDidFinish() {
    beginTrailerWork();
}

void WordTraceScene::beginTrailerWork() {
    if (remainingProblemIDs.size() < 2) return handleTrailerWorkDidFinish();
    const auto drawn = Random::sample(remainingProblemIDs, 2);
    trailerProblemA.update(theWorksheet.value.problemByID(drawn[0]));
    trailerProblemB.update(theWorksheet.value.problemByID(drawn[1]));
    showOnly(Work::Trailer);
    MainDepot::soundForWorkComplete().play();
}

void WordTraceScene::handleTrailerWorkDidFinish() {
    prepareNextWork();
    beginTraceWork();
}

void WordTraceScene::handleSuccess() {
    showOnly(Work::None);
    completeGameAfter(kPopupDelay, play.OnSuccess);
}

void WordTraceScene::handleFail() {
    const NodeScopeGuard guard(this);
    if (play.OnFail) play.OnFail();
}

void WordTraceScene::speakWordAfter(Seconds delay, const std::string& key) {
    after(
        delay, [word = theProblem.value.word] { VoiceMoldManager::shared().speak(word); }, key);
}

}  // namespace zavedorovu::wordtrace
