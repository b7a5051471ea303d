// The value through which the launcher starts the falling-words game and lists its levels.
#pragma once

#include <vector>

#include "toolkit/GameWrapper.h"

class DoraVira : public GameWrapper {
public:
    using GameWrapper::GameWrapper;

    // From 1 to the number of levels in the file, whatever numbers those carry.
    static std::vector<int> getCandidateLevelIDs();
    Ref<Scene> createScene() const;
};
