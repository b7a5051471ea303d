// A host whose ears are the desktop's: the reading game's calls go to its hearing. The desktop's
// host is one, and a test may lend one to another host.
#pragma once

#include "host/Host.h"
#include "host/desktop/hearing/Hearing.h"

class HearingHost : public Host {
public:
    explicit HearingHost(std::string standInFile) : hearing(std::move(standInFile)) {}

    void onSetupSpeechRecognition() override { hearing.setUp(); }
    void onCleanUpSpeechRecognition() override { hearing.cleanUp(); }
    void onStartListening(int triggerVolume, int /*silenceVolume*/, Text expectedText) override {
        hearing.start(triggerVolume, expectedText);
    }
    void onPauseListeningAndRecognition() override { hearing.pause(); }
    void onResumeListeningAndRecognition() override { hearing.resume(); }
    void onStopListeningAndRecognition() override { hearing.stop(); }
    // A full path is looked for under the external storage, and else in the pack.
    void playAudio(Text path) override { hearing.play(path, getExternalStorageDirectory()); }
    void playPCMAudio() override { hearing.playRecording(); }

private:
    hearing::Hearing hearing;
};
