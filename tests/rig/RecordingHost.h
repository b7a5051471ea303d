// The rig's host: it keeps coins and fish in memory and writes what it is told into the journal.
// Tests may change its fields at any time. A scripted child reads to it on the virtual clock.
#pragma once

#include <deque>
#include <map>
#include <optional>

#include "host/Host.h"
#include "host/StateFolder.h"
#include "rig/Journal.h"

// What the child does each time listening resumes: reads for so long, or stays silent. After a
// reading, stopping brings `score`: 30 or more for a right reading, less for a wrong one.
struct ChildTurn {
    static ChildTurn reading(double seconds, int score) { return {true, seconds, score}; }
    static ChildTurn silence() { return {}; }

    bool reads = false;
    double seconds = 0;
    int score = 0;
};

class RecordingHost : public Host {
public:
    // The child's voice and its pauses, and the two sounds of a playback.
    static constexpr int kReadingVolume = 150;
    static constexpr int kPauseVolume = 20;
    static constexpr int kPlaybackLoud = 150;
    static constexpr int kPlaybackSoft = 30;
    static constexpr double kReportInterval = 0.05;
    static constexpr double kChildDelay = 0.4;  // from a resume to the first word
    static constexpr double kScoreDelay = 0.3;  // from a stop to the score

    explicit RecordingHost(Journal& journal) : journal_(journal) {}

    std::string dataDirectory;
    std::string language;
    std::string user;
    std::string launchString;
    std::string version = "rig";
    Modes modes;
    std::map<std::string, int> coins;  // by user
    Json::Value fishes{Json::arrayValue};
    // The plays whose beginning the event log has told of so far.
    long playsBegun = 0;

    std::string getApplicationDataDirectory() override { return dataDirectory; }
    std::string getLaunchString() override { return launchString; }
    void clearLaunchString() override;
    std::string getLanguageCode() override { return language; }
    std::string getAppVersion() override { return version; }
    std::string getCurrentUsername() override { return user; }
    int getStars() override { return coins[user]; }
    void updateStars(int total) override;
    void sendToBack() override { note("sendToBack"); }
    void finishTutorial() override { note("finishTutorial"); }
    void deleteAllUserDefault() override;

    bool logEvent(Text record) override;
    void logFirebaseEvent_playGame(Text game, int level, double seconds, bool freeChoice,
                                   bool completed) override;
    void firebase_setCurrentScreen(Text screenName, Text screenClass) override;

    std::string getResourceUri(Text name) override;
    void playVideoPlayer(int viewIndex) override { note("playVideoPlayer", viewIndex); }

    void setUnlockFishBowl(bool unlocked) override { note("setUnlockFishBowl", unlocked); }
    std::string getFishes() override;
    void addFish(Text fishID, int skinNo, Text name, Text position) override;
    bool deleteFish(int id) override;

    // The identifiers are "1", "2" and so on; close one with `reportAlertDismissed`.
    std::string showNativeAlert(const AlertRequest& alert) override;
    // Closes the oldest alert that this has not closed yet, if there is one.
    void closeAlert(int button);

    void speak(Text text) override { note("speak", text); }
    void speak(Text text, Text locale) override { note("speak", text, locale); }
    float guessSpeakDuration(Text text) override;
    float guessSpeakDuration(Text text, Text) override { return guessSpeakDuration(text); }
    void warmup() override { note("warmup"); }
    void warmup(Text locale) override { note("warmup", locale); }
    void secureVoiceData() override { note("secureVoiceData"); }
    void secureVoiceData(Text locale) override { note("secureVoiceData", locale); }
    std::string getDefaultLocale() override { return speechLocale_; }
    void setDefaultLocale(Text locale) override;

    // The turns still to come, one taken at each resume; the child is silent once they run out.
    std::deque<ChildTurn> child;
    std::string externalStorage;
    // When set, these hear and play in place of the scripted child, on the real clock.
    std::shared_ptr<Host> ears;

    void onSetupSpeechRecognition() override;
    void onCleanUpSpeechRecognition() override;
    void onStartListening(int triggerVolume, int silenceVolume, Text expectedText) override;
    void onPauseListeningAndRecognition() override;
    void onResumeListeningAndRecognition() override;
    void onStopListeningAndRecognition() override;
    void playAudio(Text path) override;
    void playPCMAudio() override;
    std::string getExternalStorageDirectory() override;

    // Sends the reports that are due by `now`, in virtual seconds. The rig calls it every frame.
    void tick(double now);

private:
    struct Listening {
        ChildTurn turn;
        double since = 0;  // when the turn began
        std::optional<double> recordedAt;
        double lastReport = -1;
        bool isPaused = true;
    };
    struct Playback {
        double since = 0;
        double seconds = 0;
        double lastReport = -1;
    };

    void startPlayback(double seconds);
    void tickListening(double now);
    void tickPlayback(double now);

    void note(const char* method, const auto&... args) {
        Json::Value entry;
        entry["method"] = method;
        entry["args"] = Json::arrayValue;
        (entry["args"].append(args), ...);
        journal_.add("host", std::move(entry));
    }

    Journal& journal_;
    std::string speechLocale_ = "en-US";
    int lastFish_ = 0;
    int lastAlert_ = 0;
    int lastClosedAlert_ = 0;

    double now_ = 0;
    std::optional<Listening> listening_;
    std::optional<std::pair<double, int>> pendingScore_;  // when, and what
    double lastRecording_ = 0;                            // seconds
    std::optional<Playback> playback_;
};
