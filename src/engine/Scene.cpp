#include "engine/Scene.h"

#include "engine/Stage.h"

Size winSize() {
    return stage().size();
}

Layer::Layer() {
    setContentSize(winSize());
    setAnchor(Anchor::Middle);
    setPlacedByCorner(true);
}

Ref<Scene> sceneWith(const Ref<Node>& content) {
    if (!content) return nullptr;
    const auto scene = create<Scene>();
    scene->add(content);
    return scene;
}
