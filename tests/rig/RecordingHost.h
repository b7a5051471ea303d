// The rig's host: it keeps coins and fish in memory and writes what it is told into the journal.
// Tests may change its fields at any time.
#pragma once

#include <map>

#include "host/Host.h"
#include "host/StateFolder.h"
#include "rig/Journal.h"

class RecordingHost : public Host {
public:
    explicit RecordingHost(Journal& journal) : journal_(journal) {}

    std::string dataDirectory;
    std::string language;
    std::string user;
    std::string launchString;
    std::string version = "rig";
    Modes modes;
    std::map<std::string, int> coins;  // by user
    Json::Value fishes{Json::arrayValue};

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

private:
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
};
