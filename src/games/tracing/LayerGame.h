// The wrapper of a game that is a layer and is told its level as its scene is made.
#pragma once

#include "toolkit/GameWrapper.h"

namespace zavedorovu {

template <class GameLayer>
class LayerGame : public GameWrapper {
public:
    Ref<Scene> createScene(int level) const {
        const Ref<GameLayer> layer = create<GameLayer>();
        layer->setCurrentLevel(level);
        layer->onSuccess = OnSuccess;
        layer->onFail = OnFail;
        layer->onStart();
        return sceneWith(layer);
    }
};

}  // namespace zavedorovu
