// How the cards of the shape matching game are dragged, joined, made into pairs and pushed aside.

#include "base/Angles.h"
#include "base/Notify.h"
#include "base/Random.h"
#include "engine/Actions.h"
#include "engine/ColorLayer.h"
#include "games/matching/shapematching/ShapeMatchingScene.h"
#include "locale/GameSoundManager.h"
#include "locale/VoiceMoldManager.h"
#include "toolkit/ShiningParticles.h"
#include "toolkit/matching/BoardRules.h"

using namespace ShapeMatching;

namespace {

constexpr Seconds kLiftTime = 0.1f;
constexpr Seconds kJoinGrowTime = 0.3f;
constexpr float kElasticPeriod = 0.3f;
constexpr Seconds kDropSlideTime = 0.5f;
constexpr float kDropSlideRate = 1.5f;

constexpr Color kDim{0, 0, 0, 204};
constexpr Seconds kSlideOntoPartnerTime = 0.4f;
constexpr Seconds kGrowDelay = 0.3f;
constexpr Seconds kGrowTime = 0.3f;
constexpr Seconds kToMiddleDelay = 0.5f;
constexpr Seconds kToMiddleTime = 0.3f;
constexpr float kMiddleGap = 335;  // of each card of a made pair from the middle line
constexpr Seconds kFadeTime = 0.3f;
constexpr Seconds kSolvePause = 0.5f;
constexpr float kStarScale = 6;
constexpr char kNoPartner[] = "None";  // the right answer of a card let go alone

// The name of a spoken text, as the durations sheet lists it.
std::string spokenName(const std::string& speech) {
    const auto slash = speech.rfind('/');
    return slash == std::string::npos ? speech : speech.substr(slash + 1);
}

}  // namespace

void ShapeMatchingScene::bindingEvents(ShapeMatchingCard& card) {
    card.listen({.began = [this, &card](const Touch& touch) { return touchBegan(card, touch); },
                 .moved = [this, &card](const Touch& touch) { touchMoved(card, touch); },
                 .ended = [this, &card](const Touch&) { touchEnded(card); },
                 .cancelled = [this, &card](const Touch&) { touchCancelled(card); },
                 .oneFinger = true});
}

bool ShapeMatchingScene::touchBegan(ShapeMatchingCard& card, const Touch& touch) {
    if (busy_) return false;
    const Vec2 point = frame_.gameNode->toLocal(touch.location);
    if (card.isTouched() || card.isSolved() || !card.isTouchedIn(point)) return false;
    card.setTouched(true);
    card.setLiftedFrom(card.position());
    sounds().playEffectSound(CARD_MATCHING_EFFECT_SOUND);
    card.run(scaleTo(kLiftTime, liftScale_));
    card.setZOrder(nextZOrder());
    return true;
}

// The finger's own step, as the screen measures it: on a table shown smaller, the card lags. A
// card whose pair another finger has made stays where it is.
void ShapeMatchingScene::touchMoved(ShapeMatchingCard& card, const Touch& touch) {
    if (busy_ || card.isSolved()) return;
    card.setPosition(card.position() + touch.delta());
    if (!card.isLinked()) return joinAnyPartner(card);
    auto* partner = static_cast<ShapeMatchingCard*>(card.partner());
    if (!matching::shouldKeepAsPair(partner, &card)) {
        partner->setLink(nullptr);
        card.setLink(nullptr);
    }
}

bool ShapeMatchingScene::isExistPair() const {
    return std::ranges::any_of(cards_, [](const ShapeMatchingCard* card) {
        return !card->isSolved() && card->isLinked();
    });
}

// One joined pair at a time: a move joins at most one partner.
void ShapeMatchingScene::joinAnyPartner(ShapeMatchingCard& card) {
    for (ShapeMatchingCard* other : std::vector(cards_)) {
        if (other == &card || other->isLinked() || other->isSolved() ||
            other->pairIndex() != card.pairIndex() || isExistPair() ||
            !matching::shouldBecomePair(other, &card)) {
            continue;
        }
        other->run(ease(scaleTo(kJoinGrowTime, liftScale_), curve::elasticOut(kElasticPeriod)));
        other->setLink(&card);
        card.setLink(other);
        other->setZOrder(nextZOrder());
        card.setZOrder(nextZOrder());
    }
}

// A card whose pair another finger has made is only let go.
void ShapeMatchingScene::touchEnded(ShapeMatchingCard& card) {
    card.setTouched(false);
    if (busy_ || card.isSolved()) return;
    card.stopParticle();
    if (!card.isLinked()) return dropLooseCard(card);
    completePair(card);
}

// Nothing is judged, and no card moves.
void ShapeMatchingScene::touchCancelled(ShapeMatchingCard& card) {
    card.setTouched(false);
    if (!card.isLinked()) return;
    card.partner()->setLink(nullptr);
    card.setLink(nullptr);
}

void ShapeMatchingScene::dropLooseCard(ShapeMatchingCard& card) {
    const Vec2 target = safePointForBoundary(card.position());
    card.run(together(scaleTo(kLiftTime, normalScale_),
                      easeOut(moveTo(kDropSlideTime, target), kDropSlideRate)));
    stompByNode(card);
    answerLog_.record(currentProblemID_, card.pairIndex(), kNoPartner);
}

void ShapeMatchingScene::completePair(ShapeMatchingCard& card) {
    auto& partner = static_cast<ShapeMatchingCard&>(*card.partner());
    busy_ = true;
    const Seconds pause = durations_.getDuration(spokenName(card.speech()));
    VoiceMoldManager::shared().speak(card.speech());
    dimTheTable(std::min(card.zOrder(), partner.zOrder()));
    partner.stopParticle();
    card.setMatched();
    partner.setMatched();

    card.run(together(
        ease(moveTo(kSlideOntoPartnerTime, partner.position()), curve::elasticOut(kElasticPeriod)),
        sequence(wait(kGrowDelay), ease(scaleTo(kGrowTime, liftScale_), curve::backIn))));
    if (card.side() == 1) {
        showMadePair(card, partner, pause);
    } else {
        showMadePair(partner, card, pause);
    }
    answerLog_.record(currentProblemID_, card.pairIndex(), partner.pairIndex());
}

// The table dims behind the pair, which slides to the middle, waits for its name and vanishes.
void ShapeMatchingScene::showMadePair(ShapeMatchingCard& left, ShapeMatchingCard& right,
                                      Seconds pause) {
    const Vec2 middle = frame_.gameNode->contentSize().middle();
    left.run(sequence(wait(kToMiddleDelay), moveTo(kToMiddleTime, middle - Vec2(kMiddleGap, 0)),
                      wait(pause),
                      together(ease(fadeOut(kFadeTime), curve::exponentialIn), [this, &left] {
                          sounds().playEffectSound(STAR_EFFECT_SOUND);
                          addStarParticle(left);
                      })));
    right.run(sequence(wait(kToMiddleDelay), moveTo(kToMiddleTime, middle + Vec2(kMiddleGap, 0)),
                       wait(pause),
                       together(ease(fadeOut(kFadeTime), curve::exponentialIn),
                                [this, &right] { addStarParticle(right); }),
                       [this] {
                           ++solvedPairs_;
                           if (dimLayer_) dimLayer_->removeFromParent();
                           dimLayer_ = nullptr;
                           busy_ = false;
                           if (solvedPairs_ == pairCount_) {
                               run(sequence(wait(kSolvePause), [this] { onSolve(); }));
                           }
                       }));
}

// The other cards go behind the dark layer, which covers the window.
void ShapeMatchingScene::dimTheTable(int belowZOrder) {
    const Size window = contentSize() / frame_.gameNode->scale();
    dimLayer_ =
        frame_.gameNode->add(ColorLayer::create(kDim, window * 3),
                             {.at = Vec2(-window.width, -window.height), .z = belowZOrder - 1});
    for (ShapeMatchingCard* other : cards_) {
        if (!other->isSolved() && !other->isLinked()) other->setZOrder(belowZOrder - 2);
    }
}

Vec2 ShapeMatchingScene::safePointForBoundary(Vec2 point) const {
    const Rect table({0, 0}, frame_.gameNode->contentSize());
    return matching::safePointForBoundary(point, table, ShapeMatchingCard::defaultSize());
}

void ShapeMatchingScene::stompByNode(const ShapeMatchingCard& dropped) {
    const auto drawAngle = [] { return randomFloat(0, kFullTurn); };
    for (ShapeMatchingCard* card : cards_) {
        if (card == &dropped || card->isSolved()) continue;
        const auto pushed = matching::pushedPlace(dropped.position(), card->position(),
                                                  ShapeMatchingCard::defaultSize(), drawAngle);
        if (!pushed) continue;
        card->stop(card->pushMove());
        card->pushMove() = card->run(
            easeOut(moveTo(kDropSlideTime, safePointForBoundary(*pushed)), kDropSlideRate));
    }
}

void ShapeMatchingScene::addStarParticle(const ShapeMatchingCard& card) {
    frame_.gameNode->addIfAny(createStarBurst(kStarScale, STAR_PARTICLE),
                              {.at = card.position(), .z = nextZOrder()});
}
