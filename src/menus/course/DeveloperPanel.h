// The band of switches across the top of a course scene in debug mode.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ColorLayer.h"
#include "engine/ui/Button.h"

class CourseScene;

// The middles of a row of items of these widths, from left to right, spread over [left, right]
// with equal gaps: the first starts at `left` and the last ends at `right`. A row too long for the
// span has no gaps, and still ends at `right`.
std::vector<float> spreadInRow(const std::vector<float>& widths, float left, float right);

class DeveloperPanel : public ColorLayer {
public:
    DeveloperPanel();
    // `scene` is the one that the panel is added to. Its texts and buttons keep to the part of the
    // top edge between `freeLeft` and `freeRight` (in the scene), where nothing else stands.
    void init(CourseScene* scene, float freeLeft, float freeRight);

private:
    // The title is asked for again after each press.
    ui::Button* addSwitch(std::function<std::string()> title, std::function<void()> action);
    ui::Button* addButton(std::string title, std::function<void()> action);
};
