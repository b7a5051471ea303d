// A developer's chooser: a popup with a scrolling list of keys.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Node.h"

// `onChoose` runs at most once, as the popup begins to leave.
void showListPopup(Node& parent, Size size, const std::vector<std::string>& titles,
                   const std::function<void(int index)>& onChoose);
