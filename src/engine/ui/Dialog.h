// A question or notice for adults, above every scene, which takes all touches and keys until one of
// its buttons is pressed. The frames go on meanwhile. It needs no picture from the pack.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ui {

// Without buttons it gets one that says "OK". `closed` is told the pressed button's index.
void showDialog(const std::string& title, const std::string& message,
                std::vector<std::string> buttons = {}, std::function<void(int)> closed = {});

}  // namespace ui
