// Finds the layer that takes the host's reports of a child's reading: the running scene's child
// with the reading tag, or that child of the scene's first child that has one, since the launcher's
// touch logger wraps a game's scene. A reading game's layer derives from SpeechReportReceiver and
// carries kSpeechLayerTag; the app routes the reports here at launch.
#pragma once

#include "host/SpeechReports.h"

class Node;

constexpr int kSpeechLayerTag = 100;

// The running scene's child with `tag`, or the first such child one level down; else null.
Node* findLayerInRunningScene(int tag);

// The reading game's layer in the running scene, or null when none runs.
SpeechReportReceiver* getCurrentScene();

// Sends the host's reports to getCurrentScene() from now on, and stops that.
void routeSpeechReportsToLayer();
void stopSpeechReports();
