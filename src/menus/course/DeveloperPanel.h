// The band of switches across the top of a course scene in debug mode.
#pragma once

#include <functional>
#include <string>

#include "engine/ColorLayer.h"

class CourseScene;

class DeveloperPanel : public ColorLayer {
public:
    DeveloperPanel();
    // `scene` is the one that the panel is added to.
    void init(CourseScene* scene);

private:
    // `inset` is from the right edge. The title is asked for again after each press.
    void addSwitch(float inset, std::function<std::string()> title, std::function<void()> action);
    void addButton(float inset, std::string title, std::function<void()> action);
};
