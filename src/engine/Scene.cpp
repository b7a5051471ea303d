/*
 * Sizes layers to the stage, wraps content in a scene and finds the name a screen is reported
 * under.
 */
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

std::string screenName(const Node* scene) {
    // The exact type is compared, so a class derived from `Scene` ends the descent and gives its
    // own name.
    while (scene && scene->name().empty() && typeid(*scene) == typeid(Scene) &&
           !scene->children().empty()) {
        scene = scene->children().front().get();
    }
    if (!scene) return {};
    return scene->name().empty() ? className(typeid(*scene)) : scene->name();
}
