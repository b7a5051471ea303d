// What a play shows when it cannot go on: the word "Error" and a back button, which quits the play.
#pragma once

#include "engine/Scene.h"

class ErrorScene : public Scene {
public:
    void init();
};
