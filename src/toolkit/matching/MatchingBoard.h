// The board of the matching games: the cards of a problem's pairs, dealt face up over its two
// halves. The child drags a card until it overlaps its partner, and lets go: the pair is made and
// leaves the board. A card let go anywhere else comes back inside the safe area and pushes the
// cards near it aside. Each release is an answer. Several fingers may hold several cards.
//
//     board = gameNode->add(create<MatchingBoard>(MatchingBoardStyle{...}), {});
//     board->onAnswer = [this](const std::string& given, const std::string& correct) {...};
//     board->onAllPairsMade = [this] { onSolve(); };
//     board->deal(problem, problemID, {.normal = 0.8f, .touch = 0.9f});
//
// A game that draws its own cards begins each problem with `beginProblem` and hands them over with
// `addCard`. It may show a made pair its own way with `onPairMade`, holding the board still with
// `isBusy` meanwhile, and say with `countMadePair` when the pair has gone.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Easing.h"
#include "toolkit/ShiningParticles.h"
#include "toolkit/matching/MatchingCard.h"
#include "toolkit/matching/PairTable.h"

namespace matching {

inline constexpr Size kBoardSize{2560, 1800};
// The right answer of a card that was let go alone.
inline constexpr char kNoPartner[] = "None";
// Between cards dealt apart, where a half of the board has no room for them further apart.
inline constexpr float kDealingGap = 30;
// Between a card that a dropped card pushes aside and every other card, and between the dropped
// card and those near it: at the deal's a card pushed against another, some 15 pixels from it on a
// tablet, reads as touching it. On a board too full for it, a pushed card stands less far apart.
// Cards are dealt this far apart where a half of the board holds them so: 30 apart, the cards of a
// full board stood as close.
inline constexpr float kPushedGap = 70;

struct MatchingBoardStyle {
    std::string pictureFolder;  // of the cards' pictures, ending in "/"
    std::string soundFolder = "NumberMatching/Sound/";
    std::string fallbackSound = "NumberMatching/Sound/star.wav";
    float safeAreaShare =
        1;  // of the board, from its lower-left corner, that the margins are cut from
    bool shufflesPlaces = false;  // deals each half's points in random order, not as drawn
    // Deals on a grid of the cards as they are shown, none on another and all within the dealing
    // area, rather than on the looser grid of `MatchingCard::defaultSize()`.
    bool dealsApart = false;
    bool joinsOnePairAtATime = false;     // while a pair is joined, no other card joins
    bool cancelPutsCardBack = true;       // else a cancelled card stays where the finger left it
    Curve pushCurve = curve::quarticOut;  // of the cards that a dropped card pushes aside
    std::string starBurst = kStarBurst;   // where a made pair vanishes
};

struct CardScales {
    float normal = 0.8f;  // at rest
    float touch = 0.9f;   // held, or joined to a held card
};

class MatchingBoard : public Node {
public:
    // The first drawing order of a card; each card that is dealt, lifted or joined rises above.
    static constexpr int kFirstZOrder = 30;

    void init(MatchingBoardStyle style);

    // Deals the cards of each pair, one into the left half and one into the right.
    void deal(const Problem& problem, int problemNumber, CardScales scales);
    // A problem of so many pairs, whose cards the game adds.
    void beginProblem(int pairCount, CardScales scales);
    // A card made by the game, placed above the others at the scale of rest.
    MatchingCard& addCard(Ref<MatchingCard> card, Vec2 position);
    void setScales(CardScales scales) { scales_ = scales; }
    // The first that can be heard of the sound itself, in the sound folder, in the picture folder,
    // and the fallback.
    SoundEffect pairSound(const std::string& soundName) const;

    // The pair number of the card let go, and its partner's or `kNoPartner`.
    std::function<void(const std::string& given, const std::string& correct)> onAnswer;
    // Half a second after the last pair of the problem has gone.
    std::function<void()> onAllPairsMade;
    // A made pair has gone: after the problem's last, `onAllPairsMade` follows.
    void countMadePair();
    // The burst of stars at a card, above every card so far.
    void addStarParticle(const Node& node);
    // While it answers true, no card can be taken, moved or let go.
    std::function<bool()> isBusy;
    // As a card is taken up.
    std::function<void(MatchingCard& card)> onLift;
    // In place of the board's own: the pair is made, and the game shows it and takes it away.
    std::function<void(MatchingCard& card, MatchingCard& partner)> onPairMade;

    // Of every problem so far, in the order dealt; made pairs lie far off the board.
    const std::vector<MatchingCard*>& cards() const { return cards_; }
    const CardScales& scales() const { return scales_; }
    // Of the current problem.
    int pairCount() const { return pieceCount_; }

    // In the board's space.
    Vec2 safePointForBoundary(Vec2 point) const;
    // Where the card comes to rest when it is let go or pushed towards `point`: the safe point,
    // moved in so far that the card at rest lies wholly in the play area.
    Vec2 restingPlace(const MatchingCard& card, Vec2 point) const;
    // Where the cards lie whole, in the board's space: cards dealt apart are dealt in it, and every
    // card let go or pushed aside stays in it. The whole board at first.
    void setPlayArea(const Rect& area) { playArea_ = area; }
    // A drawing order above every card so far.
    int nextZOrder() { return ++zOrderCounter_; }

private:
    // Where the cards of one half go, first card first.
    std::vector<Vec2> placesIn(const Rect& half, std::size_t count) const;
    MatchingCard* createMatchingCard(int zOrder, Vec2 position, int problemNumber, int pairNumber,
                                     int side, const std::string& imageName);
    void bindingEvents(MatchingCard& card);
    void lift(MatchingCard& card);
    void cardMoved(MatchingCard& card);
    void cardReleased(MatchingCard& card);
    void cardCancelled(MatchingCard& card);
    bool isHeldStill() const { return isBusy && isBusy(); }
    bool hasJoinedPair() const;
    void joinAnyPartner(MatchingCard& card);
    void completePair(MatchingCard& card);
    void dropLooseCard(MatchingCard& card);
    void stompByNode(const MatchingCard& node, Vec2 resting);
    Size restingSize(const MatchingCard& card) const;

    MatchingBoardStyle style_;
    CardScales scales_;
    std::vector<MatchingCard*> cards_;
    int pieceCount_ = 0;
    int completedPairs_ = 0;
    int zOrderCounter_ = kFirstZOrder;
    Rect playArea_{{0, 0}, kBoardSize};
};

}  // namespace matching
