// The rig, with the steps that a child takes through the title and the course scenes.
#pragma once

#include <gmock/gmock.h>

#include "menus/course/CourseScene.h"
#include "rig/Rig.h"

inline constexpr Seconds kIntroTime = 3.7f;

// Options whose curriculum has, in both courses, the levels from 0 to `lastLevel`, each of three
// days with one game.
RigOptions withLevelsUpTo(int lastLevel);

std::string levelID(char course, int level);

class MenuRig : public Rig {
public:
    using Rig::Rig;

    // Waits until the title's coops take taps.
    void sitThroughIntro();
    // As for a child who has been through both first-time guides. Call it before the intro.
    void skipGuides();
    // From the title, by a tap on the coop of course 'L' or 'M'; the lamps have stopped flickering.
    void enterCourse(char course);
    // Erases what the title has opened and cleared. It stays so until the title is entered again.
    void forgetProgress();
    // Shows a course scene without the title's help.
    void showCourse(const Ref<Scene>& course);

    Room& room(int level);
    void tapCreature(int level) { tap(room(level).creature()); }
    std::vector<int> litLevels();

    void tapPicture(std::string_view part) { tap(findPicture(part)); }
    void tapText(std::string_view text) { tap(findText(text)); }
    void goBack();
    // Types into the password prompt and presses its button.
    void answerPrompt(const std::string& password, std::string_view button);

    // How often a sound whose path holds `part` was started.
    int timesHeard(std::string_view part);
    std::vector<std::string> alertTitles();
};
