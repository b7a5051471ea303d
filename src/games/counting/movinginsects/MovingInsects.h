// The value through which the launcher starts the moving-insects game and lists its levels.
#pragma once

#include <vector>

#include "toolkit/GameWrapper.h"

class MovingInsects : public GameWrapper {
public:
    using GameWrapper::GameWrapper;

    // From 1 to the highest level of the table.
    static std::vector<int> getCandidateLevelIDs();
    Ref<Scene> createScene() const;
};
