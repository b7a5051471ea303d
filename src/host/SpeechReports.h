// What the host reports back while a child reads aloud: volumes and a score from the microphone,
// and volumes and the end of each playback. Hosts report from any thread; each report is handed to
// the main thread, where it goes to whoever the app's finder answers, or is dropped.
#pragma once

#include <functional>

// Who takes the reports on the main thread: the reading game's layer.
class SpeechReportReceiver {
public:
    virtual ~SpeechReportReceiver() = default;

    virtual void processOnRecordVolume(int volume) = 0;
    virtual void processOnRecordScore(int score) = 0;
    virtual void processOnStopPlayAudio() = 0;
    virtual void processOnPlayVolume(int volume) = 0;
};

// Asked on the main thread for each report; null drops it. An empty finder drops them all.
using SpeechReportFinder = std::function<SpeechReportReceiver*()>;
void setSpeechReportFinder(SpeechReportFinder finder);

// The microphone's reports.
class SpeechRecognition {
public:
    static void onRecordVolume(int volume);
    // 30 or more means the text was read.
    static void onRecordScore(int score);
};

// The reports of a playback.
class PlayAudio {
public:
    static void onStop();
    static void onPlayVolume(int volume);
};

// From any thread: reports made so far that have not reached the main thread yet are dropped. A
// host calls this when it cleans up, so that nothing it said before arrives after.
void dropPendingSpeechReports();
