#include "host/SpeechReports.h"

#include <atomic>

#include "base/Singleton.h"
#include "engine/Stage.h"

namespace {

struct Reports {
    SpeechReportFinder finder;  // main thread only
};

// Counts the clean-ups, which cut off what was said before them. Shared by every thread, and so
// kept apart from the singletons that a test resets.
std::atomic<unsigned> era = 0;

void deliver(std::function<void(SpeechReportReceiver&)> report) {
    runOnMainThread([report = std::move(report), sentIn = era.load()] {
        if (sentIn != era.load()) return;
        const SpeechReportFinder& finder = singleton<Reports>().finder;
        if (SpeechReportReceiver* receiver = finder ? finder() : nullptr) report(*receiver);
    });
}

}  // namespace

void setSpeechReportFinder(SpeechReportFinder finder) {
    singleton<Reports>().finder = std::move(finder);
}

void SpeechRecognition::onRecordVolume(int volume) {
    deliver([volume](SpeechReportReceiver& to) { to.processOnRecordVolume(volume); });
}

void SpeechRecognition::onRecordScore(int score) {
    deliver([score](SpeechReportReceiver& to) { to.processOnRecordScore(score); });
}

void PlayAudio::onStop() {
    deliver([](SpeechReportReceiver& to) { to.processOnStopPlayAudio(); });
}

void PlayAudio::onPlayVolume(int volume) {
    deliver([volume](SpeechReportReceiver& to) { to.processOnPlayVolume(volume); });
}

void dropPendingSpeechReports() {
    ++era;
}
