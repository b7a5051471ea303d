// The pieces of which both result popups are made. A popup is window-sized, and most of its content
// is placed on its middle line by the distance from its upper edge.
#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "toolkit/Fonts.h"
#include "toolkit/PopupBase.h"
#include "toolkit/Sounds.h"

namespace EggQuiz {

inline const std::string kSuccessSound = "Common/Sounds/Effect/pretest_success.m4a";
inline const std::string kFailureSound = "Common/Sounds/Effect/pretest_fail1.m4a";
inline constexpr Seconds kCheerDelay = 1;  // after the success sound

inline constexpr Color kCream{255, 252, 236};
inline constexpr Color kSoftCream = kCream.withAlpha(225);
inline constexpr Color kBrown{115, 61, 19, 225};
// The popups' words are as large as the least text of the games; a headline is larger.
inline constexpr float kMessageFontSize = kSmallestTextSize;
inline constexpr float kHeadlineFontSize = 96;

// Without "_normal.png" and "_active.png".
inline const std::string kCheckButton = "popup_window_check";
inline const std::string kBackButton = "pretest_button_back";

// Distances from the upper edge.
inline constexpr float kMessageDepth = 1120;
inline constexpr float kButtonDepth = 1320;
inline constexpr float kCelebrationButtonDepth = 1375;  // in a popup without the window

Vec2 belowTop(const Node& popup, float depth);

// A phrase in the host's language, with its lines centred.
Ref<Label> createPhrase(const std::string& key, float fontSize, Color color,
                        const std::string& font);

// Turning rays around a light, centred on the node's origin.
Ref<Node> createGlow();

// From the pictures of that base name in the parts folder. `text` is a phrase, or empty.
Ref<ui::Button> createButton(const std::string& image, const std::string& text = {});
ui::Button* addDismissButton(PopupBase& popup, const std::string& image, float depth,
                             const std::string& text = {});

// Hangs the window, which it returns, from the upper edge with the title of a curriculum level,
// and makes the popup enter from above.
Node* addTitledWindow(PopupBase& popup, char course, int level, const std::string& font);

// Pieces that burst from `source` and fall out of the popup.
void addConfetti(Node& popup, Vec2 source);

}  // namespace EggQuiz
