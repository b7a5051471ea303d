// How one menu leads to the next.
#pragma once

#include <string>

#include "engine/Scene.h"

// False while the app is ending or a scene change is pending, when menus ignore taps.
bool canNavigate();

// Names the scene, has its touches recorded and fades it in over the running one.
void pushMenu(const Ref<Scene>& scene, const std::string& name);
// Fades back to the menu below.
void popMenu();

// Pushes the board of a level's days, or the "Error" screen when there is no such level.
void pushDayBoard(const std::string& levelID);
// Pushes the board of the games of the user's current level and selected day.
void pushGameBoard();
