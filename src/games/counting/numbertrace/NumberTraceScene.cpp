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

}  // namespace

void NumberTraceScene::init(WorksheetPlay<Problem> play) {
    play_ = std::move(play);
    answerLog_ = {.game = kNameInRecords, .level = play_.levelID, .sheet = play_.sheetID};
    MainDepot().preloadSoundEffects();

    frame_ = addGameFrame(*this, {.background = MainDepot().backgroundPicture(),
                                  .dotsAnchor = Anchor::MiddleTop,
                                  .onBackClick = play_.onFail});
    frame_.progress->setMax(play_.worksheet.size());
    addCountField();
    addTraceField();
}

void NumberTraceScene::addCountField() {
    countField_ = frame_.gameNode->add(create<CountField>());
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
    traceField_->OnTouchEnded = [this](TraceField*) { recordWorkMiddle(answerLog_, workID_); };
    traceField_->OnTraceWorkFinished = [this](TraceField*) { handleTraceWorkDidEnd(); };
}

void NumberTraceScene::onEntranceFinished() {
    workID_ = play_.worksheet.beginProblemID();
    beginTheWork();
}

void NumberTraceScene::beginTheWork() {
    frame_.progress->setCurrent(workID_);

    traceField_->clear();
    traceField_->Placeholder.update(problem().traceText);
    traceField_->Enabled.update(false);

    countField_->clear();
    countField_->AssetType = MainDepot::stringForAssetType(problem().assetType);
    countField_->AssetCount.update(problem().assetCount);
    MainDepot().soundForNumber(problem().assetCount).play();
}

void NumberTraceScene::handleCountWorkDidBecomeReady() {
    traceField_->Enabled.update(true);
}

void NumberTraceScene::handleTraceWorkDidEnd() {
    recordWorkEnd(answerLog_, workID_);
    MainDepot::soundForTraceEnd().play();
    countField_->Enabled.update(true);
    for (CountObject* insect : countField_->objects()) insect->glow(true);
    traceField_->Enabled.update(false);
}

void NumberTraceScene::handleCountWorkDidEnd() {
    if (isLastWork()) return completeGameAfter(0, play_.onSuccess);
    ++workID_;
    beginTheWork();
}

}  // namespace zavedorovu::numbertrace
