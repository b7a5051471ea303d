// Plays the opening movie, notes that the user has seen it, and goes on to the title.
#pragma once

#include "engine/Scene.h"

class WelcomeVideoScene : public Layer {
public:
    static Ref<Scene> createScene() { return sceneWith(create<WelcomeVideoScene>()); }

    void init();

protected:
    void onEntranceFinished() override;
};
