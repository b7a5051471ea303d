// Records every touch on the scene that is on top, ahead of the scene's own listeners and without
// taking a touch away from them.
#pragma once

#include <string>

#include "engine/Scene.h"

class TouchEventLogger : public Node {
public:
    // A scene of the same name that holds `scene` and a logger; null for null.
    static Ref<Scene> wrapScene(const Ref<Scene>& scene);

    explicit TouchEventLogger(std::string sceneName) : sceneName_(std::move(sceneName)) {}
    ~TouchEventLogger() override { listening_.remove(); }

protected:
    void onEntranceFinished() override;
    void onExitStarted() override { listening_.remove(); }

private:
    std::string sceneName_;
    Listening listening_;
};
