// The solved equation: it is read aloud as its cards bounce one after another, or, after a
// repeated addition, balloons carry the multiplication up and it is read.
#include "base/Random.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "games/arithmetic/equationmaker/EquationMakerScene.h"
#include "locale/GameSoundManager.h"

using Bank = EquationMakerProblemBank;
using Voice = GameSoundManager::Voice;

namespace {

constexpr Seconds kBeat = 0.6f;
constexpr Seconds kLongBeat = 0.9f;  // after a six or a seven, which take longer to say
constexpr Seconds kBounceTime = 0.2f;
constexpr float kBounceScale = 1.2f;
constexpr Seconds kBalloonPause = 0.2f;
constexpr Seconds kLastWordTime = 1.2f;
constexpr Seconds kNextProblemDelay = 1.2f;

constexpr char kBalloons[][32] = {"EquationMaker/balloon_1.png", "EquationMaker/balloon_2.png"};
// Indexed by the kind of balloon, in step with the pictures above, since the text sits at a
// different height on each.
constexpr Vec2 kBalloonText[] = {{150, 920}, {150, 900}};
constexpr int kBalloonCount = 5;
// Five balloons at this pitch span 4 * 250 = 1000, from 524 to 1524, which centres the row on
// 1024.
constexpr float kBalloonsLeft = 1024 - 500;
constexpr float kBalloonPitch = 250;
constexpr int kBalloonJitter = 5;
constexpr float kBalloonTextSize = 110;
// The "X" is written smaller than the numbers, so that it reads as the sign of times rather than as
// the letter, but at the least size of text.
constexpr float kTimesSize = 84;
// Must match the index at which balloonText returns the "X".
constexpr int kTimesBalloon = 1;
constexpr Color kBalloonTextColor{222, 222, 222};
constexpr Seconds kBalloonWait = 0.25f;
constexpr Seconds kBalloonRiseTime = 0.25f;
constexpr int kLowestRise = 590;
constexpr int kHighestRise = 610;
constexpr int kBobs = 10;
constexpr Seconds kBobTime = 0.45f;
constexpr int kSmallestBob = 5;
constexpr int kLargestBob = 8;
constexpr float kBalloonEase = 2;

// The last digit decides, so 16 and 27 get the longer beat as well as 6 and 7.
Seconds beatAfter(int spoken) {
    const int lastDigit = spoken % 10;
    return lastDigit == 6 || lastDigit == 7 ? kLongBeat : kBeat;
}

// A number stands for itself, while a sign is a code outside the range of numbers, so the range
// test comes first and the switch sees only what is left.
void speak(int value) {
    if (value >= 0 && value <= Bank::kLargestNumber) {
        sounds().playAdultVoice(value);
        return;
    }
    switch (value) {
        case Bank::kPlus:
            sounds().playAdultVoice(0, Voice::Plus);
            break;
        case Bank::kMinus:
            sounds().playAdultVoice(0, Voice::Minus);
            break;
        case Bank::kEquals:
            sounds().playAdultVoice(0, Voice::Equals);
            break;
        case Bank::kEqualsE:
            sounds().playAdultVoice(0, Voice::EqualsE);
            break;
        case Bank::kEqualsN:
            sounds().playAdultVoice(0, Voice::EqualsN);
            break;
        case Bank::kTimes:
            sounds().playAdultVoice(0, Voice::Times);
            break;
        default:
            sounds().playAdultVoice(0);
            break;
    }
}

// The balloons together spell one product: v = 3 and n = 4 give 3, X, 4, =, 12.
std::string balloonText(int index, int v, int n) {
    switch (index) {
        case 0:
            return std::to_string(v);
        case 1:
            return "X";
        case 2:
            return std::to_string(n);
        case 3:
            return "=";
        default:
            return std::to_string(v * n);
    }
}

}  // namespace

// Builds a single timed score of waits and sounds that ends by calling setClearAnimationFlowEnd.
// Without any cards the score still runs to that call, so the game moves on.
void EquationMakerScene::setClearAnimationFlow() {
    spokenValues_.clear();
    spokenIndex_ = 0;
    std::vector<EquationMakerObject*> cards;
    for (int index = firstAnswerSlot_; index < int(slots_.size()); ++index) {
        // A slot without a card is passed over, so the list holds no null pointers for the loops
        // below.
        if (auto* card = board_->child<EquationMakerObject>(slots_[index].tag)) {
            cards.push_back(card);
        }
    }

    std::vector<Action> score;
    // Reads spokenValues_ as it stands when called, so the values have to be filled in first. Each
    // wait depends on the value before it, which is still being said.
    const auto readAloud = [&] {
        for (int index = 0; index < int(spokenValues_.size()); ++index) {
            score.push_back(wait(index == 0 ? kBeat : beatAfter(spokenValues_[index - 1])));
            score.push_back([this] { playClearAnimationObjectSound(); });
        }
    };
    if (levelType_ != Bank::kRepeatedAddition) {
        for (int count = 1; EquationMakerObject * card : cards) {
            spokenValues_.push_back(card->getType());
            // Earlier actions are dropped so that none of them works against the bounce.
            card->stopAllActions();
            // The first card starts to bounce at 0.6 s, together with the first spoken value, and
            // the second at 1.2 s.
            card->run(sequence(wait(float(count++) * kBeat), scaleTo(kBounceTime, kBounceScale),
                               scaleTo(kBounceTime, 1)));
        }
        readAloud();
    } else if (!cards.empty()) {
        // The addend is read off the first card and its repeats are counted; the signs between
        // have other types. So 4 + 4 + 4 gives v = 4 and n = 3, read as 4 times 3 equals 12.
        const int v = cards.front()->getType();
        const int n = int(std::count_if(cards.begin(), cards.end(),
                                        [v](const auto* card) { return card->getType() == v; }));
        createBaloonResult(v, n);
        // For an addend of zero the balloons still rise, but spokenValues_ stays empty and nothing
        // is read.
        if (v > 0 && n > 0) {
            spokenValues_ = {v, Bank::kTimes, n, Bank::kEquals, v * n};
            // Puts the first word at 0.2 + 0.6 = 0.8 s, when a balloon's basic wait and rise of
            // 0.25 s each are over.
            score.push_back(wait(kBalloonPause));
        }
        readAloud();
    }
    score.push_back(wait(kLastWordTime));
    score.push_back([this] { setClearAnimationFlowEnd(); });
    run(sequence(score));
}

void EquationMakerScene::playClearAnimationObjectSound() {
    // Each call speaks one value and steps on, so the score needs just one call per value; a call
    // too many does nothing.
    if (spokenIndex_ >= int(spokenValues_.size())) return;
    speak(spokenValues_[spokenIndex_++]);
}

Node* EquationMakerScene::createBaloonResult(int v, int n) {
    Node* result = board_->add(create<Node>(), {.size = kBoardSize, .tag = kResultTag});
    for (int index = 0; index < kBalloonCount; ++index) {
        const int kind = index % 2;
        const Ref<Sprite> balloon = Sprite::create(kBalloons[kind]);
        // A missing picture leaves a gap and the others keep their places, as x depends on the
        // index and not on the balloons made.
        if (!balloon) continue;
        const float x = kBalloonsLeft + kBalloonPitch * float(index) +
                        float(randomInt(-kBalloonJitter, kBalloonJitter));
        // Anchored by its top at y = 0, a balloon hangs wholly below the board until it rises by
        // 590 to 610.
        result->add(balloon, {.at = {x, 0}, .anchor = Anchor::MiddleTop, .name = "balloon"});
        balloon->add(Label::create(balloonText(index, v, n),
                                   {.font = EquationMakerObject::kFont,
                                    .size = index == kTimesBalloon ? kTimesSize : kBalloonTextSize,
                                    .color = kBalloonTextColor,
                                    .align = Align::Center,
                                    .verticalAlign = VerticalAlign::Center}),
                     {.at = kBalloonText[kind]});

        const Seconds bobTime = kBobTime + 0.1f * randomFloat();
        const float bob = float(randomInt(kSmallestBob, kLargestBob));
        // Up, down by twice as much and up again adds up to zero, so the repeats do not make the
        // balloon drift. The long stroke gets double the time, which keeps the pace even.
        const Action bobbing = sequence(easeIn(moveBy(bobTime, {0, bob}), kBalloonEase),
                                        easeOut(moveBy(2 * bobTime, {0, -2 * bob}), kBalloonEase),
                                        easeIn(moveBy(bobTime, {0, bob}), kBalloonEase));
        balloon->run(sequence(wait(kBalloonWait + 0.1f * randomFloat()),
                              easeOut(moveBy(kBalloonRiseTime + 0.1f * randomFloat(),
                                             {0, float(randomInt(kLowestRise, kHighestRise))}),
                                      kBalloonEase),
                              repeat(bobbing, kBobs)));
    }
    return result;
}

void EquationMakerScene::setClearAnimationFlowEnd() {
    // Comes on top of the 1.2 s at the end of the score, so the next step follows 2.4 s after the
    // last word begins.
    after(kNextProblemDelay, [this] { setClearAnimationFlowEndDelay(); });
}
