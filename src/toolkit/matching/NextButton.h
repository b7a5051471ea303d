// The next button of the matching games. Problems go on by themselves, so it is made hidden and
// stays so; it is there for those who would show it.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/Button.h"

namespace matching {

inline constexpr char kNextButtonNormal[] = "NumberMatching/Images/matchgame_next_inactivated.png";
inline constexpr char kNextButtonPressed[] = "NumberMatching/Images/matchgame_next_activated.png";

// "Next" in the host's language.
std::string nextButtonTitle();

// In the top-right corner of `screen`.
ui::Button* addNextButton(Node& screen, std::function<void()> onClick);

}  // namespace matching
