// The cards of the picture quiz. `WhatIsThisCard` is what they share: what a card shows, where it
// comes to rest, and how it comes and goes. `STTopCard` is the large card at the top, which asks
// the question or shows a wrong answer; `STDownCard` is an answer card, which the child taps.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/Node.h"
#include "engine/ui/Widget.h"
#include "games/wordquiz/whatisthis/ProblemData.h"
#include "toolkit/DurationSheet.h"

class WhatIsThisCard : public Node {
public:
    enum CardType { kNone = -1, kPicture = 0, kText = 1 };

    void init() {}
    virtual void ThrowIn() {}
    virtual void ThrowOut() {}

    CardType cardType() const { return cardType_; }
    Vec2 homePosition() const { return homePosition_; }
    void setHomePosition(Vec2 home) { homePosition_ = home; }

protected:
    // The face of "ImageNode": its background, its wrong background and the mask of its picture.
    void addPictureFace(std::string_view background, std::string_view wrongBackground,
                        std::string_view mask);
    // Puts the picture into the mask, at 0.85 of the mask's size. A missing one leaves it empty.
    void showPicture(const std::string& image);
    // Lets fades and tints reach every node of the card.
    void cascadeEverywhere();

    Node* face(std::string_view name) const { return child(name); }

    CardType cardType_ = kNone;
    Vec2 homePosition_;
};

class STTopCard : public WhatIsThisCard {
public:
    void init();

    void SetCard(const WhatIsThisCardData& data, const CardType& type);
    // Both faces show their wrong background, or their usual one.
    void SetFail(const bool& fail);

    // In from the left, out to the right.
    void ThrowIn() override;
    void ThrowOut() override;
};

class STDownCard : public WhatIsThisCard {
public:
    using Callback = std::function<void()>;
    static constexpr Seconds kFadeTime = 0.1f;  // of a card that comes or goes

    void init();

    void SetCard(const WhatIsThisCardData& data, const CardType& type);

    // Fades in at home, upright and at its usual size.
    void ThrowIn() override;
    // Ends the fade at once, its sentence shown.
    void finishThrowIn();
    void ThrowOut() override;

    // A right answer was given. The chosen card grows and speaks, the others turn over; the
    // callback runs when the card's sequence has ended.
    void Flip(const bool& chosen, Callback callback);
    // A wrong answer was given. The chosen card shakes, speaks and shows its wrong background; the
    // callback runs at the end of that, and never on the other cards.
    void Fail(const bool& chosen, Callback callback);
    // Ends whatever the card is doing, without its callback, and shows its usual front.
    void Settle();

    void loadDurationsheet() { durations_.loadDurationsheet(); }

    // How long the answer is spoken, and how long the card's reactions last: at least this.
    static constexpr Seconds kShortestSaying = 2;
    Seconds duration() const { return duration_; }
    const std::string& sound() const { return sound_; }
    ui::Widget* touchNode() const { return touchNode_; }

    Callback onTap;

private:
    Seconds sayingTime() const { return std::max(duration_, kShortestSaying); }
    void say() const;
    void turnTo(float degrees);
    void showSentence(bool shown);

    DurationSheet durations_{"WhatIsThis/Sounds/Durations.tsv"};
    Seconds duration_ = 0;
    Node* frontNode_ = nullptr;
    Node* backNode_ = nullptr;
    std::string sound_;
    ui::Widget* touchNode_ = nullptr;
};
