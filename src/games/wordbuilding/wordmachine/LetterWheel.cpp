/*
 * Turns a fixed ring of labels past a centre line and brings a chosen letter to rest on it. Each
 * frame, update works out the speed and the distance travelled, advance or land corrects that
 * distance, and moveLabels shifts the labels by the result. The centre index and its offset must
 * describe the same picture as the labels, so whatever changes the offset also has to adjust the
 * travel. A run goes from start to stop to land, which ends the frame updates and calls back.
 */
#include "games/wordbuilding/wordmachine/LetterWheel.h"

#include <algorithm>
#include <cmath>

#include "base/Random.h"
#include "engine/ClippingNode.h"
#include "locale/GameSoundManager.h"
#include "toolkit/Fonts.h"

namespace {

constexpr char kUpdateKey[] = "turn";
constexpr float kSlowing = 0.2f;         // of the start speed, each second
constexpr float kSettleBraking = 5;      // times the speed at which the letter passed the line
constexpr float kFullHeightBand = 0.2f;  // of the half height, about the centre line
constexpr float kScaleSteps = 16;

}  // namespace

void LetterWheel::init() {
    sounds().preloadEffect(kLandSound);
    sounds().preloadEffect(kTickSound);
}

void LetterWheel::setup(std::string letters, Size size, float visibleCount, float fontSize,
                        float minScaleY, bool playsTicks) {
    // The letters must not be empty, as their count is the divisor wherever an index wraps.
    letters_ = std::move(letters);
    letterCount_ = int(letters_.size());
    minScaleY_ = minScaleY;
    playsTicks_ = playsTicks;
    setContentSize(size);
    halfWidth_ = size.width / 2;
    halfHeight_ = size.height / 2;

    auto* window = add(ClippingNode::create(Rect({0, 0}, size)));
    strip_ = window->add(create<Node>());
    spacing_ = size.height / visibleCount;
    const int c = int(std::ceil(visibleCount));
    // One label on the centre line and c on either side: two visible letters give five labels, and
    // a window 700 high spaces them 350 apart.
    labelCount_ = 2 * c + 1;
    const int r = randomInt(0, letterCount_ - 1);
    offset_ = 0;
    // The letter of label c, which is placed on the centre line, so the offset starts at 0.
    centerIndex_ = (c + r) % letterCount_;
    const TextStyle style{.font = kBoldFont, .size = fontSize, .color = Color::Black};
    for (int i = 0; i < labelCount_; ++i) {
        const int k = (i + r) % letterCount_;
        Label* label = strip_->add(Label::create(std::string(1, letters_[k]), style),
                                   {.at = {halfWidth_, (i - c) * spacing_ + halfHeight_},
                                    .anchor = Anchor::Middle,
                                    .name = "wheelLetter",
                                    .tag = k});
        labels_.push_back(label);
    }
    moveLabels(0);
}

void LetterWheel::start(float speed) {
    startSpeed_ = speed_ = speed;
    acceleration_ = 0;
    stopping_ = settling_ = false;
    targetIndex_ = -1;
    stopDelay_ = 0;
    stopCallback_ = nullptr;
    isTurning_ = true;
    everyFrame([this](Seconds dt) { update(dt); }, kUpdateKey);
}

// Call it after start, which clears the target and the callback. If the letter occurs twice, the
// wheel lands on the first; if it is missing, the index stays -1, the wheel turns on at about half
// speed and the callback is not called.
void LetterWheel::stop(char letter, Seconds delay, std::function<void()> callback) {
    const auto found = letters_.find(letter);
    targetIndex_ = found == std::string::npos ? -1 : int(found);
    settling_ = false;
    stopping_ = true;
    stopDelay_ = delay;
    stopCallback_ = std::move(callback);
}

void LetterWheel::update(Seconds dt) {
    speed_ += acceleration_ * dt;
    if (stopping_ && !settling_) {
        if (stopDelay_ > 0) {
            stopDelay_ -= dt;
        } else {
            // Slowing ends at half the start speed: from 6000 the wheel loses 1200 a second and
            // reaches 3000 after 2.5 seconds, then holds there until the target crosses the line.
            acceleration_ = -kSlowing * startSpeed_;
            if (speed_ < startSpeed_ / 2) {
                speed_ = startSpeed_ / 2;
                acceleration_ = 0;
            }
        }
    }
    float travel = 0;
    // Settling begins with the letter below the line, so a positive offset means that it has swung
    // back up past it.
    if (stopping_ && settling_ && offset_ > 0) {
        land(travel);
    } else {
        travel = speed_ * dt;
        offset_ -= travel;
        advance(travel);
    }
    moveLabels(travel);
}

// Answers whether the wheel began to settle.
bool LetterWheel::advance(float& travel) {
    const auto isOnTarget = [this] {
        return stopping_ && centerIndex_ == targetIndex_ && stopDelay_ <= 0;
    };
    if (isOnTarget()) {
        // A target still above the line keeps coming down. Once settling, the wheel skips the loop
        // below, so an overshoot of more than half a spacing does not change the centre letter.
        if (offset_ >= 0 || settling_) return false;
        settling_ = true;
        // A constant pull against the motion: at 3000 the wheel halts after 0.2 seconds, 300 units
        // further down, and then moves back up.
        acceleration_ = -kSettleBraking * speed_;
        return true;
    }
    while (offset_ < -spacing_ / 2) {
        // Takes whole spacings out of the travel so that a long frame cannot skip the target. With
        // a spacing of 350, an offset of -570 makes the target the centre at -220; that becomes
        // 130, and a travel of 400 becomes 50.
        if (isOnTarget()) {  // the target reached the line during this advance
            while (offset_ < -spacing_ / 2) {
                offset_ += spacing_;
                travel -= spacing_;
            }
            break;
        }
        centerIndex_ = (centerIndex_ + 1) % letterCount_;
        offset_ += spacing_;
        if (playsTicks_) {
            sounds().stopEffectSound(tickSoundID_);
            tickSoundID_ = sounds().playEffectSound(kTickSound);
        }
    }
    return false;
}

void LetterWheel::land(float& travel) {
    cancelTimer(kUpdateKey);
    isTurning_ = false;
    sounds().stopEffectSound(tickSoundID_);
    sounds().playEffectSound(kLandSound);
    // The labels still have to drop by what the letter has risen above the line; update moves them
    // after the callback returns.
    travel = offset_;
    offset_ = 0;
    // The callback is taken out before it runs, so it is called once and may itself set a new one.
    if (auto callback = std::exchange(stopCallback_, nullptr)) callback();
}

void LetterWheel::moveLabels(float travel) {
    const float ring = float(labelCount_) * spacing_;
    const float top = halfHeight_ + ring / 2;
    const float bottom = halfHeight_ - ring / 2;
    for (Label* label : labels_) {
        float y = label->position().y - travel;
        int tag = label->tag();
        if (y < bottom) {
            y += ring;
            // The label jumps from the bottom of the ring to its top, so its letter moves on by
            // the number of labels: with 26 letters and five labels, tag 24 becomes 29 % 26 = 3.
            tag = (tag + labelCount_) % letterCount_;
        } else if (y >= top) {
            y -= ring;
            // The remainder of a negative number is negative or zero in C++, hence the added
            // count: tag 3 gives -2, then 24.
            tag = ((tag - labelCount_) % letterCount_ + letterCount_) % letterCount_;
        }
        if (tag != label->tag()) {
            label->setTag(tag);
            label->setText(std::string(1, letters_[tag]));
        }
        label->setY(y);
        // With a half height of 350, letters within 70 of the line keep their full height; at 280
        // the nearness is 0.4, which rounds to 6/16.
        const float nearness = std::clamp(
            (halfHeight_ - std::abs(y - halfHeight_)) / halfHeight_ + kFullHeightBand, 0.0f, 1.0f);
        // In steps, so that each letter is drawn at a few heights only, and drawn once for each.
        const float stepped = std::round(nearness * kScaleSteps) / kScaleSteps;
        label->setScale(1, minScaleY_ + (1 - minScaleY_) * stepped);
    }
}
