#include "toolkit/matching/MatchingBoard.h"

#include <algorithm>

#include "base/Angles.h"
#include "base/Notify.h"
#include "base/Random.h"
#include "engine/Actions.h"
#include "toolkit/matching/BoardRules.h"
#include "toolkit/matching/CardSlots.h"

namespace matching {
namespace {

constexpr Vec2 kFarAway{9999, 9999};

constexpr Seconds kLiftTime = 0.1f;
constexpr Seconds kJoinGrowTime = 0.3f;

constexpr Seconds kSlideOntoPartnerTime = 0.4f;
constexpr Seconds kVanishDelay = 0.3f;
constexpr Seconds kVanishTime = 0.3f;
constexpr Seconds kSolvePause = 0.5f;

constexpr Seconds kDropShrinkTime = 0.1f;
constexpr Seconds kDropSlideTime = 0.5f;
constexpr float kDropSlideRate = 1.5f;
constexpr Seconds kPushTime = 0.5f;
constexpr float kStarScale = 6;
// Below every card, whose drawing order starts at kFirstZOrder.
constexpr int kStarZ = 0;
constexpr float kFreeStep = 10;  // of the grid on which a pushed card looks for room
// Where a board has no place for a pushed card so far from every other card, it looks for one
// this far: at the deal's gap it stood some 15 pixels from the next card.
constexpr float kCrowdedPushGap = 50;

// A made card lies far off the board for the rest of the play, and is not drawn.
void putAway(MatchingCard& card) {
    card.setPosition(kFarAway);
    card.setVisible(false);
}

}  // namespace

void MatchingBoard::init(MatchingBoardStyle style) {
    style_ = std::move(style);
    setContentSize(kBoardSize);
}

void MatchingBoard::beginProblem(int pairCount, CardScales scales) {
    scales_ = scales;
    pieceCount_ = pairCount;
    completedPairs_ = 0;
}

void MatchingBoard::deal(const Problem& problem, int problemNumber, CardScales scales) {
    beginProblem(int(problem.size()), scales);

    const Size half{kBoardSize.width / 2, kBoardSize.height};
    std::vector<Vec2> places = placesIn(Rect({0, 0}, half), problem.size());
    for (const Vec2 place : placesIn(Rect({half.width, 0}, half), problem.size())) {
        places.push_back(place);
    }
    for (std::size_t i = 0; const Piece& piece : problem.pieces) {
        MatchingCard* first = createMatchingCard(nextZOrder(), places[2 * i], problemNumber,
                                                 piece.pairNumber, 1, piece.firstImageName);
        MatchingCard* second = createMatchingCard(nextZOrder(), places[2 * i + 1], problemNumber,
                                                  piece.pairNumber, 2, piece.secondImageName);
        const SoundEffect sound = pairSound(piece.soundName).preloaded();
        first->setSound(sound);
        second->setSound(sound);
        cards_.push_back(first);
        cards_.push_back(second);
        ++i;
    }
}

std::vector<Vec2> MatchingBoard::placesIn(const Rect& half, std::size_t count) const {
    std::vector<Vec2> places;
    if (style_.dealsApart) {
        const Rect area = half.overlap(playArea_);
        const Size shown = MatchingCard::defaultSize() * scales_.normal;
        const float gap =
            mostCardsApart(area, shown, kPushedGap) >= count ? kPushedGap : kDealingGap;
        places = pointsApartInBoundary(count, area, shown, gap);
    } else {
        places = pointsInBoundary(count, half, MatchingCard::defaultSize());
    }
    return style_.shufflesPlaces ? zavedorovu::Random::sample(places, places.size()) : places;
}

SoundEffect MatchingBoard::pairSound(const std::string& soundName) const {
    return SoundEffect(soundName) || SoundEffect(style_.soundFolder + soundName) ||
           SoundEffect(style_.pictureFolder + soundName) || SoundEffect(style_.fallbackSound);
}

MatchingCard* MatchingBoard::createMatchingCard(int zOrder, Vec2 position, int problemNumber,
                                                int pairNumber, int side,
                                                const std::string& imageName) {
    auto card = create<MatchingCard>(style_.pictureFolder);
    card->setImage(problemNumber, side, pairNumber, imageName);
    add(card, {.at = position, .anchor = Anchor::Middle, .scale = scales_.normal, .z = zOrder});
    card->setDefaultScale(scales_.normal);
    bindingEvents(*card);
    return card.get();
}

MatchingCard& MatchingBoard::addCard(Ref<MatchingCard> card, Vec2 position) {
    MatchingCard& added = *add(
        std::move(card),
        {.at = position, .anchor = Anchor::Middle, .scale = scales_.normal, .z = nextZOrder()});
    added.setDefaultScale(scales_.normal);
    bindingEvents(added);
    cards_.push_back(&added);
    return added;
}

// Each card has its own drag, so that several fingers may hold several cards; a card follows
// the finger's own step, as the screen measures it: on a board shown smaller, the card lags.
void MatchingBoard::bindingEvents(MatchingCard& card) {
    const auto follow = [this, &card](Vec2) {
        return isHeldStill() ? card.position() : card.position() + card.drag().touch().delta();
    };
    card.setDrag(Draggable::attach(
        card, {.canPick = [this] { return !isHeldStill(); },
               .isHit = [this, &card](Vec2 world) { return card.isTouchedIn(toLocal(world)); },
               .onPick = [this, &card] { lift(card); },
               .confine = follow,
               .onMove = [this, &card] { cardMoved(card); },
               .onDrop = [this, &card] { cardReleased(card); },
               .onCancel = [this, &card] { cardCancelled(card); },
               .comesToFront = false,
               .cancelPutsBack = style_.cancelPutsCardBack}));
}

void MatchingBoard::lift(MatchingCard& card) {
    if (onLift) onLift(card);
    card.run(scaleTo(kLiftTime, scales_.touch));
    card.setZOrder(nextZOrder());
}

void MatchingBoard::cardMoved(MatchingCard& card) {
    if (isHeldStill()) return;
    if (!card.isLinked()) return joinAnyPartner(card);
    if (MatchingCard* partner = card.partner(); !shouldKeepAsPair(partner, &card)) {
        partner->setLink(nullptr);
        card.setLink(nullptr);
    }
}

bool MatchingBoard::hasJoinedPair() const {
    return std::ranges::any_of(
        cards_, [](const MatchingCard* card) { return !card->isMatched() && card->isLinked(); });
}

void MatchingBoard::joinAnyPartner(MatchingCard& card) {
    for (MatchingCard* other : std::vector(cards_)) {
        if (other == &card || other->isLinked() || other->isMatched() ||
            other->pairNumber() != card.pairNumber() ||
            (style_.joinsOnePairAtATime && hasJoinedPair()) || !shouldBecomePair(other, &card)) {
            continue;
        }
        other->run(ease(scaleTo(kJoinGrowTime, scales_.touch), curve::elasticOut()));
        other->setLink(&card);
        card.setLink(other);
        other->setZOrder(nextZOrder());
        card.setZOrder(nextZOrder());
    }
}

// While the board holds still, a card let go stays where it is and answers nothing. A card whose
// pair another finger has made is no longer held: its finger lets go of nothing.
void MatchingBoard::cardReleased(MatchingCard& card) {
    if (isHeldStill()) return;
    card.stopParticle();
    if (card.isLinked()) return completePair(card);
    dropLooseCard(card);
}

// Nothing is judged: the card parts from any partner, and its drag has put it back where it lay
// unless the style keeps it where the finger left it.
void MatchingBoard::cardCancelled(MatchingCard& card) {
    if (MatchingCard* partner = card.partner()) {
        partner->setLink(nullptr);
        card.setLink(nullptr);
    }
    if (style_.cancelPutsCardBack) card.run(scaleTo(kLiftTime, card.defaultScale()));
}

void MatchingBoard::completePair(MatchingCard& card) {
    MatchingCard& partner = *card.partner();
    partner.stopParticle();
    card.setMatched();
    partner.setMatched();
    if (onPairMade) {
        onPairMade(card, partner);
        notify(onAnswer, std::to_string(card.pairNumber()), std::to_string(partner.pairNumber()));
        return;
    }

    const auto vanish = [this, &card] {
        card.sound().play();
        addStarParticle(card);
        putAway(card);
        countMadePair();
    };
    card.run(together(
        sequence(ease(moveTo(kSlideOntoPartnerTime, partner.position()), curve::elasticOut()),
                 [&partner] { putAway(partner); }),
        sequence(wait(kVanishDelay), ease(scaleTo(kVanishTime, scales_.touch), curve::backIn)),
        sequence(wait(kVanishDelay), ease(fadeOut(kVanishTime), curve::exponentialIn)),
        sequence(wait(kVanishDelay), vanish)));
    notify(onAnswer, std::to_string(card.pairNumber()), std::to_string(partner.pairNumber()));
}

void MatchingBoard::dropLooseCard(MatchingCard& card) {
    const Vec2 target = restingPlace(card, card.position());
    card.run(together(scaleTo(kDropShrinkTime, scales_.normal),
                      easeOut(moveTo(kDropSlideTime, target), kDropSlideRate)));
    stompByNode(card, target);
    notify(onAnswer, std::to_string(card.pairNumber()), std::string(kNoPartner));
}

Vec2 MatchingBoard::safePointForBoundary(Vec2 point) const {
    const Rect area({0, 0}, contentSize() * style_.safeAreaShare);
    return matching::safePointForBoundary(point, area, MatchingCard::defaultSize());
}

Vec2 MatchingBoard::restingPlace(const MatchingCard& card, Vec2 point) const {
    return keptWhole(safePointForBoundary(point), playArea_, restingSize(card));
}

Size MatchingBoard::restingSize(const MatchingCard& card) const {
    return card.drawnSize() * scales_.normal;
}

// The cards near the dropped one are pushed away, and so far that none is left lying under it
// where it comes to rest: that one is not its partner. `resting` is where the dropped card goes.
// Nor is a pushed card left on a third one: then it goes to the nearest place clear of them all,
// by the pushed gap, or on a board too full for that, by the deal's.
void MatchingBoard::stompByNode(const MatchingCard& node, Vec2 resting) {
    const auto drawAngle = [] { return randomFloat(0, kFullTurn); };
    const Size dropped = restingSize(node);
    const auto apartFrom = [](Size one, Size other, float gap) {
        return (one + other) / 2 + Size(gap, gap);
    };
    std::vector<MatchingCard*> others;
    // A made pair still on its way off the board is not pushed, but nothing is pushed onto it.
    std::vector<const MatchingCard*> leaving;
    for (MatchingCard* card : cards_) {
        if (card == &node) continue;
        if (!card->isMatched()) {
            others.push_back(card);
        } else if (card->isVisible()) {
            leaving.push_back(card);
        }
    }
    std::vector<Vec2> places;  // where each of the others is to rest
    for (const MatchingCard* card : others) places.push_back(card->position());

    for (std::size_t index = 0; index < others.size(); ++index) {
        MatchingCard& card = *others[index];
        const Size size = restingSize(card);
        const auto pushed =
            pushedPlace(node.position(), card.position(), MatchingCard::defaultSize(), drawAngle);
        if (!pushed && !overlaps(resting, card.position(), apartFrom(dropped, size, kPushedGap)))
            continue;
        const Vec2 wanted = pushed ? restingPlace(card, *pushed) : card.position();
        const Rect middles =
            Rect(playArea_.origin + Vec2(size.width, size.height) / 2, playArea_.size - size);
        // The place and whether it lies clear of every card by `gap`.
        const auto placeApart = [&](float gap) {
            const Size apart = apartFrom(dropped, size, gap);
            std::vector<TakenPlace> taken{{resting, apart}};
            for (std::size_t other = 0; other < others.size(); ++other) {
                if (other != index)
                    taken.push_back(
                        {places[other], apartFrom(restingSize(*others[other]), size, gap)});
            }
            for (const MatchingCard* made : leaving) {
                taken.push_back({made->position(), apartFrom(restingSize(*made), size, gap)});
            }
            const Vec2 place = nearestFreePlace(clearOf(resting, wanted, apart, middles), taken,
                                                middles, kFreeStep);
            return std::pair(place, std::ranges::none_of(taken, [place](const TakenPlace& t) {
                                 return overlaps(t.place, place, t.apart);
                             }));
        };
        std::optional<Vec2> clear;
        for (const float gap : {kPushedGap, kCrowdedPushGap}) {
            if (const auto [place, isClear] = placeApart(gap); isClear) {
                clear = place;
                break;
            }
        }
        places[index] = clear ? *clear : placeApart(kDealingGap).first;
        card.stop(card.pushMove());
        card.pushMove() = card.run(ease(moveTo(kPushTime, places[index]), style_.pushCurve));
    }
}

void MatchingBoard::countMadePair() {
    if (++completedPairs_ == pieceCount_) {
        run(sequence(wait(kSolvePause), [this] { notify(onAllPairsMade); }));
    }
}

// Under every card: the stars go on falling after the board waits again, and a card lying where
// they fall is read through them.
void MatchingBoard::addStarParticle(const Node& node) {
    addIfAny(createStarBurst(kStarScale, style_.starBurst), {.at = node.position(), .z = kStarZ});
}

}  // namespace matching
