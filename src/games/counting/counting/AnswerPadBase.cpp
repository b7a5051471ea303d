/*
 * Lays out the panel that the answer pads share and keeps its buttons in one touch state. A
 * derived pad calls addPanel() first, since addKey() puts its keys into the grid made there. Taps
 * run the action given with the key, and submit() passes a finished number to the owner.
 */
#include "games/counting/counting/AnswerPadBase.h"

#include "base/MavoUtil.h"
#include "locale/GameSoundManager.h"
#include "toolkit/HostPhrase.h"

using namespace AnswerPadSpace;

namespace {

constexpr char kBackground[] = "Counting/counting_image_numberpad_bg.png";

constexpr HostPhrase kQuestion{
    .en = "How many?", .hi = "कितने हैं?", .ur = "کتنے ہیں؟", .bn = "কতগুলো?", .sw = "Ngapi?"};
constexpr float kQuestionLeft = 150;
constexpr float kQuestionSize = 100;

constexpr float kKeyTitleSize = 160;
// A shade darker than the pad's first green, which stood at 4.2:1 on the white keys.
constexpr Color kKeyGreen{48, 124, 46};

}  // namespace

void AnswerPadBase::addPanel(float questionInset, Size gridSize) {
    sounds().preloadEffect(touchEffect);
    const Sprite* background = add(Sprite::create(kBackground), {.anchor = Anchor::BottomLeft});
    // The panel takes the background's size before the question and the grid are placed, because
    // both positions are worked out from width() and height().
    apply({.anchor = Anchor::MiddleRight, .size = background->contentSize()});

    add(Label::create(kQuestion.text(),
                      {.font = arialFont, .size = kQuestionSize, .color = kChalk}),
        {.at = {kQuestionLeft, height() - questionInset},
         .anchor = Anchor::TopLeft,
         .name = "question"});
    keyGrid_ =
        add(create<Node>(),
            {.at = {width() / 2, kGridBottom}, .anchor = Anchor::MiddleBottom, .size = gridSize});
}

ui::Button* AnswerPadBase::addKey(const std::string& title, std::string_view picture, Vec2 centre,
                                  std::function<void()> onTap) {
    ui::Button* key = keyGrid_->add(ui::Button::create(fmt::format("{}_normal.png", picture),
                                                       fmt::format("{}_touch.png", picture)),
                                    {.at = centre, .name = title});
    key->setTitle(title, {.size = kKeyTitleSize, .color = kKeyGreen});
    // The title's colour is changed by hand along with the key's highlight: light while it is
    // pressed, green otherwise.
    key->setOnTouch(
        [key](TouchPhase) { key->setTitleColor(key->isHighlighted() ? kChalk : kKeyGreen); });
    key->setOnClick([onTap = std::move(onTap)] {
        sounds().playEffectSound(touchEffect);
        onTap();
    });
    // A new key takes on the pad's present state, so keys added before the first
    // setTouchEnabled(true) start switched off.
    key->setTouchEnabled(touchEnabled_);
    keys_.push_back(key);
    return key;
}

void AnswerPadBase::addControl(ui::Button& button) {
    button.setTouchEnabled(touchEnabled_);
    controls_.push_back(&button);
}

void AnswerPadBase::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    for (ui::Button* key : keys_) {
        key->setTouchEnabled(enabled);
        // A key that was held may still have its light title, so the colour is put back whichever
        // way the pad is switched.
        key->setTitleColor(kKeyGreen);
    }
    for (ui::Button* control : controls_) control->setTouchEnabled(enabled);
}

void AnswerPadBase::submit(const std::string& digits) const {
    // Without a listener the answer is dropped.
    if (onAnswer) onAnswer(MavoUtil::stoi(digits));
}
