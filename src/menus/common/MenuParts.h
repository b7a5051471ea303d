// The sounds and fittings that several menus have in common.
#pragma once

#include <string>

#include "toolkit/CoinTab.h"
#include "toolkit/Fonts.h"
#include "toolkit/Sounds.h"

inline constexpr auto kTitleMusic = "Common/Music/BGM1_TitleScreen_intro.m4a";
inline constexpr auto kSelectSound = "Common/Sounds/Effect/SFX_SelectHut.m4a";
inline constexpr auto kLandingSound = "Common/Sounds/Effect/SFX_TitleBounceLand.m4a";

std::string gameIconOf(const std::string& gameName);

// A text without the English form that may follow it.
std::string nativeForm(const std::string& text);

// In the top-right corner of `screen`, which is window-sized.
CoinTab* addCoinTab(Node& screen, int z = 0);
