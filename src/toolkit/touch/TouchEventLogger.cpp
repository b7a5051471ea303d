/*
 * Puts a scene and a logger side by side in a wrapper scene. From the end of the entrance until
 * the exit, the logger writes touches to the event log under the scene's name, in its parent's
 * coordinates.
 */
#include "toolkit/touch/TouchEventLogger.h"

#include "core/StrictLogManager.h"
#include "engine/Input.h"

namespace {

constexpr int kPriority = -10;

}  // namespace

Ref<Scene> TouchEventLogger::wrapScene(const Ref<Scene>& scene) {
    if (!scene) return nullptr;
    const Ref<Scene> wrapper = sceneWith(scene);
    wrapper->apply({.size = scene->contentSize(), .name = scene->name()});
    wrapper->add(create<TouchEventLogger>(scene->name()));
    return wrapper;
}

void TouchEventLogger::onEntranceFinished() {
    // Makes a touch handler out of a log method, so that the four kinds of event differ only in
    // the method called. Without a parent there is no space to convert the point to, and nothing
    // is written.
    const auto recorder = [this](auto record) {
        return [this, record](const Touch& touch) {
            if (!parent()) return false;
            const Vec2 point = parent()->toLocal(touch.location);
            (eventLog().*record)(sceneName_, point.x, point.y);
            return true;
        };
    };
    // Drops the listener of an earlier entrance, so that a touch is not recorded twice.
    listening_.remove();
    listening_ =
        input().listenFirst(kPriority, {.began = recorder(&StrictLogManager::touchEvent_Begin),
                                        .moved = recorder(&StrictLogManager::touchEvent_Move),
                                        .ended = recorder(&StrictLogManager::touchEvent_End),
                                        .cancelled = recorder(&StrictLogManager::touchEvent_Cancel),
                                        .swallows = false});
}
