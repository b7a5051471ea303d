// How one menu leads to the next.
#pragma once

#include <string>

#include "engine/Scene.h"

// False while the app is ending or a scene change is pending, when menus ignore taps.
bool canNavigate();

// Names the scene, has its touches recorded and fades it in over the running one.
void pushMenu(const Ref<Scene>& scene, const std::string& name);

// Pushes the board of a level's days.
void pushDayBoard(const std::string& levelID);
// Pushes the board of the games of the user's current level and selected day.
void pushGameBoard();
