/*
 * Leads through a worksheet by switching two fields on and off. Updating TheProblem clears both
 * fields and gives them the new number; tracing opens when the count field reports itself ready,
 * and the end of the trace closes it and enables the count field. When that field reports its end,
 * the next work ID begins the same round, or the last one ends the game. init() only prepares: the
 * first round waits for onEntranceFinished().
 */
#include "games/counting/numbertrace/NumberTraceScene.h"

#include "games/counting/numbertrace/MainDepot.h"
#include "tracing/TraceAnswers.h"

namespace zavedorovu::numbertrace {
namespace {

using countfield::CountField;
using countfield::CountObject;
using tracefield::TraceField;

constexpr char kNameInRecords[] = "NumberTrace";  // not the name under which it is launched
constexpr Size kHalfOfTheGame{kGameSize.width / 2, kGameSize.height};
// Between the insects' field and the paper, so that an insect at the edge of its field stands apart
// from the paper, and a finger tells the two apart.
constexpr float kFieldsApart = 24;

}  // namespace

void NumberTraceScene::init(WorksheetPlay<Problem> play) {
    play_ = std::move(play);
    answerLog_ = {.game = kNameInRecords, .level = play_.LevelID, .sheet = play_.SheetID};
    MainDepot().preloadSoundEffects();
    clearInternals();
    refreshChildNodes();
    // The worksheet's callback sets the maximum of frame_.progress, so this has to follow
    // refreshChildNodes(), which makes the frame.
    TheWorksheet.update(play_.worksheet);
}

void NumberTraceScene::clearInternals() {
    TheWorksheet.callback = [this](const Worksheet& all) { frame_.progress->setMax(all.size()); };
    TheWorkID.callback = [this](int workID) { frame_.progress->setCurrent(workID); };
    TheProblem.callback = [this](const Problem& problem) { showProblem(problem); };
}

void NumberTraceScene::refreshChildNodes() {
    removeAllChildren();
    frame_ = addGameFrame(*this, {.background = MainDepot().backgroundPicture(),
                                  .dotsAnchor = Anchor::MiddleTop,
                                  .onBackClick = [this] { handleFail(); }});
    addCountField();
    addTraceField();
}

void NumberTraceScene::addCountField() {
    // Below the back arrow and the dots.
    const float top = std::min(kHalfOfTheGame.height, frame_.freeArea().maxY());
    countField_ = frame_.gameNode->add(create<CountField>(),
                                       {.size = {kHalfOfTheGame.width - kFieldsApart, top}});
    countField_->coveredArea = frame_.areaUnderBackButton();
    countField_->OnGoodAssetTouch = [](CountField*) { MainDepot::soundForGoodAssetTouch().play(); };
    countField_->OnCountWorkDidBecomeReady = [this](CountField*) {
        handleCountWorkDidBecomeReady();
    };
    countField_->OnCountWorkDidEnd = [this](CountField*) { handleCountWorkDidEnd(); };
}

void NumberTraceScene::addTraceField() {
    traceField_ = frame_.gameNode->add(TraceField::create(), {.at = {kHalfOfTheGame.width, 0},
                                                              .anchor = Anchor::BottomLeft,
                                                              .size = kHalfOfTheGame,
                                                              .z = 1});
    // A window of 4:3 shows the game to its right edge: there the field moves in as far as keeps
    // its board as far from that edge as the back arrow stands from the left one.
    const float boardRight = traceField_->position().x + traceField_->backgroundBox().maxX();
    // The margin is divided by the game node's scale to turn it into the node's own units: at a
    // scale of 0.8 a margin of 40 becomes 50.
    const float rightmost = frame_.visibleArea().maxX() - frameMargin() / frame_.gameNode->scale();
    // The field moves left by just the overshoot: a board ending at 1010 with a limit of 980
    // shifts by 30.
    if (boardRight > rightmost)
        traceField_->setX(traceField_->position().x - boardRight + rightmost);
    traceField_->OnTouchEnded = [this](TraceField*) {
        recordWorkMiddle(answerLog_, TheWorkID.value);
    };
    traceField_->OnTraceWorkFinished = [this](TraceField*) { handleTraceWorkDidEnd(); };
}

void NumberTraceScene::onEntranceFinished() {
    prepareFirstWork();
    beginTheWork();
}

void NumberTraceScene::beginTheWork() {
    // TheWorkID must be set before this, by prepareFirstWork() or prepareNextWork(), as it picks
    // the problem.
    TheProblem.update(TheWorksheet.value.problemByID(TheWorkID.value));
    traceField_->Enabled.update(false);
}

void NumberTraceScene::showProblem(const Problem& problem) {
    traceField_->clear();
    traceField_->assignWork(problem.traceText);

    countField_->clear();
    // The kind is set before the count's update, so that it is in place when the count is
    // announced.
    countField_->AssetType = MainDepot::stringForAssetType(problem.assetType);
    countField_->AssetCount.update(problem.assetCount);
    // The English sounds end at 10, so for a larger count this effect is empty.
    MainDepot().soundForNumber(problem.assetCount).play();
}

void NumberTraceScene::handleCountWorkDidBecomeReady() {
    traceField_->Enabled.update(true);
}

void NumberTraceScene::handleTraceWorkDidEnd() {
    recordWorkEnd(answerLog_, TheWorkID.value);
    MainDepot::soundForTraceEnd().play();
    countField_->Enabled.update(true);
    for (CountObject* insect : countField_->objects()) insect->glow(true);
    traceField_->Enabled.update(false);
}

void NumberTraceScene::handleCountWorkDidEnd() {
    // With a last ID of 5, finishing work 4 goes on to 5, and finishing 5 ends the game without
    // raising TheWorkID.
    if (isLastWork()) return handleSuccess();
    prepareNextWork();
    beginTheWork();
}

void NumberTraceScene::handleSuccess() {
    completeGameAfter(0, play_.OnSuccess);
}

void NumberTraceScene::handleFail() {
    // Without an OnFail the back arrow does nothing.
    if (play_.OnFail) play_.OnFail();
}

}  // namespace zavedorovu::numbertrace
