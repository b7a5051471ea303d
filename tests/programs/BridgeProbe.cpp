// A second library for the Java test hosts. Inside the running app it puts every question to the
// host and prints the answers, which play alone would take a whole course to bring about.

#include <cstdio>
#include <thread>

#include "core/LogManager.h"
#include "core/NativeAlert.h"
#include "engine/Stage.h"
#include "engine/Store.h"
#include "host/Host.h"
#include "host/SpeechReports.h"
#include "host/jni/JavaTypes.h"

namespace {

// Flushed line by line, because output that goes into a file is buffered and would be lost if the
// process were killed.
void print(const char* question, const auto& answer) {
    fmt::print("answer {}={}\n", question, answer);
    std::fflush(stdout);
}

void probeActivity() {
    // Adds one to the host's own number, so that the answer shows both the reading and the
    // writing: a host that starts at 7 and keeps the update prints 8.
    host().updateStars(host().getStars() + 1);
    print("stars", host().getStars());
    print("user", host().getCurrentUsername());
    print("language", host().getLanguageCode());
    print("version", host().getAppVersion());
    print("launch", host().getLaunchString());
    print("uri", host().getResourceUri("clip"));
    print("fishes", host().getFishes());
    print("deleted", host().deleteFish(4));
    print("logged", host().logEvent("{}\n"));
    host().clearLaunchString();
    host().sendToBack();
    host().finishTutorial();
    host().logFirebaseEvent_playGame("Counting", 3, 1.5, false, true);
    host().firebase_setCurrentScreen("name", "class");
    host().playVideoPlayer(2);
    host().setUnlockFishBowl(true);
    host().addFish("f01", 2, "", "left");

    // Stored first so that there is something to delete. The answer is false when the host's
    // deletion reaches the store, and stays true when it does not.
    store::setInt("progress", 1);
    host().deleteAllUserDefault();
    print("progress", store::contains("progress"));
    print("signLanguage", store::getBool("sign_language_mode_on"));
}

void probeSpeech() {
    host().speak(" ");
    // The byte \xFF can never occur in UTF-8, so this text tries malformed input next to
    // Devanagari and an emoji that takes two UTF-16 units in Java.
    host().speak("नमस्ते 😀 \xFF", "hi-IN");
    host().warmup();
    host().warmup("sw-TZ");
    host().secureVoiceData();
    host().secureVoiceData("ur-IN");
    host().setDefaultLocale("bn-IN");
    print("locale", host().getDefaultLocale());
    print("duration", host().guessSpeakDuration("a😀"));
    print("localDuration", host().guessSpeakDuration("a", "hi-IN"));

    // Java's checks complain when local references pile up.
    for (int i = 0; i < 100; ++i) host().guessSpeakDuration(host().getDefaultLocale());
}

// Writes down the reports of the reading game's calls, and prints them when the last has come.
class ReportPrinter : public SpeechReportReceiver {
public:
    void processOnRecordVolume(int volume) override { note(fmt::format("volume {}", volume)); }
    void processOnRecordScore(int score) override { note(fmt::format("score {}", score)); }
    void processOnPlayVolume(int volume) override { note(fmt::format("play {}", volume)); }
    // A report that came after this one would be missing from the line, which is joined here in
    // order of arrival.
    void processOnStopPlayAudio() override {
        note("stop");
        print("reports", fmt::format("{}", fmt::join(reports, ", ")));
        print("reportsOnMainThread", onMainThread);
    }

private:
    void note(std::string report) {
        // One report from another thread turns this false for good, whatever comes after it.
        onMainThread &= std::this_thread::get_id() == mainThread;
        reports.push_back(std::move(report));
    }

    std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::string> reports;
    bool onMainThread = true;
};

void probeReading() {
    // Static because the finder keeps handing out its address after this function has returned. It
    // is built on the first call, on the main thread, whose id it then takes.
    static ReportPrinter printer;
    setSpeechReportFinder([] { return &printer; });
    host().onSetupSpeechRecognition();
    host().onStartListening(110, 40, "");
    host().onPauseListeningAndRecognition();
    host().onResumeListeningAndRecognition();
    host().onStopListeningAndRecognition();
    host().playPCMAudio();
    host().playAudio("localized/Games/ReadingBird/sound/cat.m4a");
    print("external", host().getExternalStorageDirectory());
    host().onCleanUpSpeechRecognition();
}

void probeAlert() {
    // The callback holds a copy of the id, so it may run after this function has returned.
    const auto mainThread = std::this_thread::get_id();
    NativeAlert::showWithCallback("😀", "Sure?", "Yes", "No", "", 42, [=](int tag, auto button) {
        print("alert", fmt::format("{} {}", tag, int(button)));
        print("onMainThread", std::this_thread::get_id() == mainThread);
    });
}

}  // namespace

// The Java machine finds this by its name: the method `probe` of the class
// org.tarsaschool.TestHost.
extern "C" void Java_org_tarsaschool_TestHost_probe(java::Env, java::Class) {
    runOnMainThread([] {
        probeActivity();
        probeSpeech();
        probeReading();
        LogManager::getInstance().tagScreen("probe");
        // Comes last because the app may end from here on. The locale tells the hosts apart:
        // probeSpeech has set bn-IN, so an empty one means that the host did not keep it.
        probeAlert();
        // A host with alerts stops the app itself.
        if (host().getDefaultLocale().empty()) stage().end();
    });
}
