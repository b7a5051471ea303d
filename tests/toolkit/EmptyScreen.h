// The real app with an empty scene on top, for trying out one widget.
#pragma once

#include <gmock/gmock.h>

#include "engine/Stage.h"
#include "rig/Rig.h"

struct EmptyScreen : testing::Test {
    explicit EmptyScreen(RigOptions options = {}) : rig(std::move(options)) {
        rig.waitForTitle();
        stage().push(create<Scene>());
        rig.settle();
        screen = stage().runningScene();
        rig.journal().clear();
    }

    static Ref<Node> createSquare(Vec2 centre) {
        const Ref<Node> square = create<Node>();
        square->apply({.at = centre, .anchor = Anchor::Middle, .size = {200, 200}});
        return square;
    }

    Rig rig;
    Scene* screen = nullptr;
};
