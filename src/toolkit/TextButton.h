// A button that is nothing but its title, as the developer's tools and plain prompts have.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/Button.h"

inline ui::Button* addTextButton(Node& parent, std::string title, TextStyle style,
                                 const Placement& placement, std::function<void()> onClick) {
    ui::Button* button =
        parent.add(ui::Button::createWithTitle(std::move(title), std::move(style)), placement);
    button->setOnClick(std::move(onClick));
    return button;
}
