// How the cards of the shape matching game are made into pairs, on the matching board.

#include "engine/Actions.h"
#include "engine/ColorLayer.h"
#include "games/matching/shapematching/ShapeMatchingScene.h"
#include "locale/GameSoundManager.h"
#include "locale/VoiceMoldManager.h"
#include "toolkit/matching/MatchingScene.h"

using namespace ShapeMatching;

namespace {

constexpr float kElasticPeriod = 0.3f;
constexpr float kDropSlideRate = 1.5f;  // of the cards pushed aside

constexpr Color kDim{0, 0, 0, 204};
constexpr Seconds kSlideOntoPartnerTime = 0.4f;
constexpr Seconds kGrowDelay = 0.3f;
constexpr Seconds kGrowTime = 0.3f;
constexpr Seconds kToMiddleDelay = 0.5f;
constexpr Seconds kToMiddleTime = 0.3f;
constexpr float kMiddleGap = 335;  // of each card of a made pair from the middle line
constexpr Seconds kFadeTime = 0.3f;

// The name of a spoken text, as the durations sheet lists it.
std::string spokenName(const std::string& speech) {
    const auto slash = speech.rfind('/');
    return slash == std::string::npos ? speech : speech.substr(slash + 1);
}

}  // namespace

// The board lifts, drags, joins, drops and pushes the cards. Cards are taken one pair at a time,
// and while a made pair is shown the board holds still; a cancelled card stays where it was.
void ShapeMatchingScene::setUpBoard() {
    board_ = frame_.gameNode->add(create<matching::MatchingBoard>(matching::MatchingBoardStyle{
        .pictureFolder = kPictureFolder,
        .joinsOnePairAtATime = true,
        .cancelPutsCardBack = false,
        .pushCurve = curve::out(kDropSlideRate),
        .starBurst = STAR_PARTICLE,
    }));
    board_->setPlayArea(matching::playAreaOf(frame_));
    board_->onAllPairsMade = [this] { onSolve(); };
    board_->isBusy = [this] { return busy_; };
    board_->onLift = [](matching::MatchingCard&) {
        sounds().playEffectSound(CARD_MATCHING_EFFECT_SOUND);
    };
    board_->onAnswer = [this](const std::string& given, const std::string& correct) {
        answerLog_.record(currentProblemID_, given, correct);
    };
    board_->onPairMade = [this](matching::MatchingCard& card, matching::MatchingCard& partner) {
        showMadePair(static_cast<ShapeMatchingCard&>(card),
                     static_cast<ShapeMatchingCard&>(partner));
    };
}

// The card that was let go slides onto its partner, the table dims behind the pair, and the two
// go to the middle, wait for their name to be said, and vanish: faded out, they are hidden, so
// that the board no longer keeps the middle clear of pushed cards for them.
void ShapeMatchingScene::showMadePair(ShapeMatchingCard& card, ShapeMatchingCard& partner) {
    busy_ = true;
    const Seconds pause = durations_.getDuration(spokenName(card.speech()));
    VoiceMoldManager::shared().speak(card.speech());
    dimTheTable(std::min(card.zOrder(), partner.zOrder()));
    card.run(together(
        ease(moveTo(kSlideOntoPartnerTime, partner.position()), curve::elasticOut(kElasticPeriod)),
        sequence(wait(kGrowDelay), ease(scaleTo(kGrowTime, liftScale_), curve::backIn))));
    const bool isLeft = card.side() == 1;
    sendToTheMiddle(isLeft ? card : partner, isLeft ? partner : card, pause);
}

void ShapeMatchingScene::sendToTheMiddle(ShapeMatchingCard& left, ShapeMatchingCard& right,
                                         Seconds pause) {
    const Vec2 middle = frame_.gameNode->contentSize().middle();
    left.run(sequence(wait(kToMiddleDelay), moveTo(kToMiddleTime, middle - Vec2(kMiddleGap, 0)),
                      wait(pause),
                      together(ease(fadeOut(kFadeTime), curve::exponentialIn),
                               [this, &left] {
                                   sounds().playEffectSound(STAR_EFFECT_SOUND);
                                   board_->addStarParticle(left);
                               }),
                      [&left] { left.setVisible(false); }));
    right.run(sequence(wait(kToMiddleDelay), moveTo(kToMiddleTime, middle + Vec2(kMiddleGap, 0)),
                       wait(pause),
                       together(ease(fadeOut(kFadeTime), curve::exponentialIn),
                                [this, &right] { board_->addStarParticle(right); }),
                       [this, &right] {
                           right.setVisible(false);
                           if (dimLayer_) dimLayer_->removeFromParent();
                           dimLayer_ = nullptr;
                           busy_ = false;
                           board_->countMadePair();
                       }));
}

// The other cards go behind the dark layer, which covers the window.
void ShapeMatchingScene::dimTheTable(int belowZOrder) {
    const Size window = contentSize() / frame_.gameNode->scale();
    dimLayer_ = board_->add(
        ColorLayer::create(kDim, window * 3),
        {.at = Vec2(-window.width, -window.height), .z = belowZOrder - 1, .name = "dimLayer"});
    for (ShapeMatchingCard* other : cards_) {
        if (!other->isSolved() && !other->isLinked()) other->setZOrder(belowZOrder - 2);
    }
}
