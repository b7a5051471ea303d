/*
 * Shows a wooden panel with a pressable face, a pulsing glow and a label for the day. init builds
 * the parts and must run first, since setDay and setPressed use the face. Whether the face is
 * visible also serves as the state of the button: setDay shows it, retire hides it, and isReady
 * reads it before a press may begin.
 */
#include "menus/day/StartButton.h"

#include "locale/LanguageManager.h"
#include "menus/common/MenuParts.h"
#include "menus/day/DayParts.h"
#include "toolkit/Labels.h"
#include "toolkit/Motions.h"
#include "toolkit/touch/Listeners.h"

namespace {

constexpr Size kSize{846, 582};
constexpr Vec2 kTextCentre{423, 385};
constexpr Size kTextBox{700, 250};
constexpr float kTextSize = 110;
constexpr auto kNormalFace = "daily_button_normal.png";
constexpr auto kPressedFace = "daily_button_active.png";
constexpr const char* kSwahiliOrdinals[] = {"kwanza", "pili", "tatu"};

}  // namespace

// Day 2 gives "Day 2" for "en" and "Siku ya pili" for any other code. Day 4 has no word in the
// list and gives "Siku ya 4", as do 0 and negative days with their own digits.
std::string StartButton::textFor(int day, const std::string& languageCode) {
    if (languageCode == "en") return "Day " + std::to_string(day);
    const bool hasWord = day >= 1 && day <= std::ssize(kSwahiliOrdinals);
    return "Siku ya " + (hasWord ? kSwahiliOrdinals[day - 1] : std::to_string(day));
}

void StartButton::init() {
    apply({.anchor = Anchor::MiddleBottom, .size = kSize});
    add(Sprite::create(dayPicture("daily_button_woodpanel.png")), {.at = middle()});
    face_ = add(Sprite::create(dayPicture(kNormalFace)), {.at = middle()});
    glow_ = add(Sprite::create(dayPicture("daily_button_effect_glow.png")), {.at = kTextCentre});
    glow_->run(pulsing());

    // The callbacks read takesTouches and onClick at the time of the touch, so the owner may set
    // both after init, but before the first touch: calling an empty std::function throws.
    listenToPresses(*this, {.takesTouches = [this] { return takesTouches(); },
                            .mayBegin = [this] { return isReady(); },
                            .showPressed = [this](bool pressed) { setPressed(pressed); },
                            .onClick = [this] { onClick(); }});
}

void StartButton::setPressed(bool pressed) {
    face_->setPicture(dayPicture(pressed ? kPressedFace : kNormalFace));
}

void StartButton::setDay(int day) {
    face_->setVisible(true);
    // The text is fitted to its box when the label is made, so a new day gets a new label in place
    // of the old one.
    if (label_) label_->removeFromParent();
    const std::string text = textFor(day, LanguageManager::getInstance().getCurrentLanguageCode());
    label_ = add(MavoUtil::createLabelMultilineToFit(text, kTextSize, kTextBox, kBoldFont,
                                                     Color::White, Align::Center),
                 {.at = kTextCentre});
}

void StartButton::retire() {
    // Hiding the face also makes isReady false, so presses no longer begin.
    face_->setVisible(false);
    glow_->setVisible(false);
}
