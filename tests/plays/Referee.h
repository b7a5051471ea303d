// Follows the plays of a rig from outside, and fails the test when one ends twice or leaves
// something behind.
//
//     Referee referee;
//     Rig rig(referee.watch({.seed = 2}));
#pragma once

#include <optional>

#include "engine/Scene.h"
#include "rig/Rig.h"

class Referee {
public:
    RigOptions watch(RigOptions options = {});

    int plays() const { return plays_; }
    int completions() const { return completions_; }

    // Once the title is back: all other scenes are gone, with what they had switched on or off.
    void expectNothingLeftBehind(Rig& rig);
    // Nothing happens on a title that has not been touched, so a forgotten timer would show.
    static void expectQuiet(Rig& rig);

private:
    // A book with its quiz begins and ends in several steps.
    struct CurrentPlay {
        int menuDepth = 0;
        int openSteps = 0;
        bool isCompleted = false;
    };

    void note(const Json::Value& entry);
    void noteBeginning();
    void noteEnd(bool completed);
    void noteScene();

    std::optional<CurrentPlay> current_;
    std::vector<Weak<Scene>> scenesAboveTitle_;
    int plays_ = 0;
    int completions_ = 0;
};
