/*
 * Makes a titled button for the lower right corner of a screen and hands it back hidden, so the
 * caller decides when it shows. The screen holds the button, and the click runs the caller's
 * function.
 */
#include "toolkit/matching/NextButton.h"

#include "toolkit/Fonts.h"
#include "toolkit/HostPhrase.h"

namespace matching {
namespace {

constexpr const char* kTitleFont = kDisplayFont;
constexpr float kTitleSize = 80;
constexpr Color kTitleColor{92, 46, 28};
constexpr Color kPressedTitleColor{255, 241, 217};
constexpr Vec2 kCornerInset{40, 30};  // from the right edge, and from the button's height

constexpr HostPhrase kNext = kNextPhrase.with(&HostPhrase::other, "Next");

}  // namespace

std::string nextButtonTitle() {
    return kNext.text();
}

ui::Button* addNextButton(Node& screen, std::function<void()> onClick) {
    ui::Button* button = screen.add(ui::Button::create(kNextButtonNormal, kNextButtonPressed));
    const Size size = button->contentSize();
    // Placed by its top left corner: on a screen 2560 wide, a button of 300 by 120 has its left
    // edge at 2220 and its top at 150, which leaves 30 below it.
    button->apply(
        {.at = {screen.width() - size.width - kCornerInset.x, size.height + kCornerInset.y},
         .anchor = Anchor::TopLeft,
         .visible = false});
    button->setTitle(nextButtonTitle(),
                     {.font = kTitleFont, .size = kTitleSize, .color = kTitleColor});
    button->setOnTouch([button](TouchPhase phase) {
        if (phase == TouchPhase::Began) button->setTitleColor(kPressedTitleColor);
        // A cancelled touch counts too, or the title would keep its pressed colour.
        if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
            button->setTitleColor(kTitleColor);
        }
    });
    button->setOnClick(std::move(onClick));
    return button;
}

}  // namespace matching
