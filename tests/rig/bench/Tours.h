// What the benchmark does on each screen: a walk through each menu, and a play of each game.
#pragma once

#include <functional>
#include <map>
#include <string>

class Rig;

// Goes to its screen, calls `arrived`, from when on frames count, and uses the screen.
using Tour = std::function<void(Rig&, const std::function<void()>& arrived)>;

std::map<std::string, Tour> allTours();
