// One picture card of the matching board: half of a pair, which the child drags onto the other
// half. It carries the pair's number and sound, and shines while it is joined to its partner.
#pragma once

#include <string>

#include "engine/Node.h"
#include "locale/SoundEffect.h"
#include "toolkit/Fonts.h"
#include "toolkit/touch/Draggable.h"

namespace matching {

class MatchingCard : public Node {
public:
    // The size by which cards are laid out, whatever their pictures measure.
    static constexpr Size defaultSize() { return {450, 570}; }
    static constexpr auto kLabelFont = kBoldFont;
    static constexpr float kLabelSize = 50;

    // `pictureFolder` ends in "/".
    void init(std::string pictureFolder);

    // Shows the picture, or its name when it is missing. The card takes the picture's size. The
    // problem number and the side (1 or 2) say which card this is, for those who look.
    void setImage(int problemNumber, int side, int pairNumber, const std::string& imageName);

    // For a card that draws its own face: which pair it belongs to, and which side it is.
    void setPair(int side, int pairNumber) {
        side_ = side;
        pairNumber_ = pairNumber;
    }
    int pairNumber() const { return pairNumber_; }
    int side() const { return side_; }
    const SoundEffect& sound() const { return sound_; }
    void setSound(SoundEffect sound) { sound_ = std::move(sound); }

    // The board's handling of the card's drag. A made card leaves a finger that holds it and
    // takes no other.
    void setDrag(Draggable* drag) { drag_ = drag; }
    Draggable& drag() const { return *drag_; }
    bool isMatched() const { return matched_; }
    void setMatched();
    bool isTouched() const { return drag_ && drag_->isHeld(); }
    bool isLinked() const { return linked_; }
    MatchingCard* partner() const { return partner_; }
    // Joins the card to `partner`, or with null parts it, and shrinks it back unless it is held.
    void setLink(MatchingCard* partner);

    float defaultScale() const { return defaultScale_; }
    void setDefaultScale(float scale) { defaultScale_ = scale; }
    // The last push that the board gave the card, so that the next can stop it.
    Action& pushMove() { return pushMove_; }

    void createShiningParticle();
    void startParticle();
    void stopParticle();

    // Its size as drawn, before its scale: a card may draw beyond its content.
    virtual Size drawnSize() const { return contentSize(); }

    // `point` is in the parent's space; the edges count.
    bool isTouchedIn(Vec2 point) const;

private:
    std::string pictureFolder_;
    int pairNumber_ = 0;
    int side_ = 0;
    Draggable* drag_ = nullptr;
    bool matched_ = false;
    SoundEffect sound_;
    bool linked_ = false;
    MatchingCard* partner_ = nullptr;
    Node* particleHolder_ = nullptr;
    Action pushMove_;
    float defaultScale_ = 1;
};

// Whether two cards that are neither missing nor matched overlap on screen; touching counts.
bool shouldBecomePair(const MatchingCard* a, const MatchingCard* b);
// Joined cards part when they no longer overlap.
bool shouldKeepAsPair(const MatchingCard* a, const MatchingCard* b);

}  // namespace matching
