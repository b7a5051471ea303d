/*
 * Gives the host's reports a function that searches the running scene, not a fixed layer, so the
 * answer can follow a change of scene.
 */
#include "toolkit/SpeechLayer.h"

#include "engine/Stage.h"

Node* findLayerInRunningScene(int tag) {
    const Scene* scene = stage().runningScene();
    if (!scene) return nullptr;
    if (Node* layer = scene->child(tag)) return layer;
    for (const Ref<Node>& child : scene->children()) {
        if (Node* layer = child->child(tag)) return layer;
    }
    return nullptr;
}

SpeechReportReceiver* getCurrentScene() {
    // The cast also gives null when the tagged node is no receiver.
    return dynamic_cast<SpeechReportReceiver*>(findLayerInRunningScene(kSpeechLayerTag));
}

void routeSpeechReportsToLayer() {
    setSpeechReportFinder(getCurrentScene);
}

void stopSpeechReports() {
    setSpeechReportFinder({});
}
