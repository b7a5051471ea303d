// Window-sized nodes: placed by their lower-left corner, scaled and turned about their centre.
#pragma once

#include "engine/Node.h"

// The visible area in design units: the height is fixed, the width follows the shape that the
// window had when the running scene was built.
Size winSize();

class Layer : public Node {
public:
    Layer();
};

// The root of one screen on the stage's stack.
class Scene : public Layer {};

// A new scene that holds `content`, or null when that is null.
Ref<Scene> sceneWith(const Ref<Node>& content);

// What a screen goes by in reports: its name, or the class of the scene, or for a plain scene
// without a name that of what it holds. Empty for null.
std::string screenName(const Node* scene);
