// The effects that several screens play, and a sound as a step of a score.
#pragma once

#include <string>
#include <vector>

#include "engine/Action.h"
#include "locale/SoundEffect.h"

inline constexpr char kButtonSound[] = "Common/Sounds/Effect/SFX_Button.m4a";
inline constexpr char kBackSound[] = "Common/Sounds/Effect/SFX_GUIBack.m4a";
inline constexpr char kCheerSound[] = "Common/Sounds/Effect/SFX_ChildrenCheerNew.m4a";
inline constexpr char kSolveSound[] = "Common/Sounds/Effect/UI_Star_Collected.m4a";
inline constexpr char kMissSound[] = "Common/Sounds/Effect/Help.m4a";

// Starts an effect, and takes no time itself.
Action playing(std::string path);

void preloadAll(const std::vector<SoundEffect>& effects);
