// The host on a desktop computer. Its answers come from the command line, and all that it is told
// stays in the state folder: nothing is sent anywhere.
#pragma once

#include <json/value.h>

#include "host/desktop/LineFile.h"
#include "host/desktop/Options.h"
#include "host/desktop/UserRecords.h"
#include "host/desktop/hearing/HearingHost.h"
#include "host/desktop/speech/Speaker.h"

class DesktopHost : public HearingHost {
public:
    // Opens the state folder, as openStateFolder() does, and throws what that throws.
    explicit DesktopHost(Options options);

    std::string getApplicationDataDirectory() override { return options.dataFolder; }
    std::string getLaunchString() override { return options.launchString; }
    void clearLaunchString() override { options.launchString.clear(); }
    std::string getLanguageCode() override { return options.language; }
    std::string getAppVersion() override;
    std::string getCurrentUsername() override { return options.user; }
    int getStars() override { return records.coins(); }
    void updateStars(int total) override { records.setCoins(total); }
    void sendToBack() override;
    void finishTutorial() override { records.setMilestone("tutorial", true); }
    void deleteAllUserDefault() override { resetStore(options.modes); }

    bool logEvent(Text record) override { return events.append(record); }
    void logFirebaseEvent_playGame(Text game, int level, double seconds, bool freeChoice,
                                   bool completed) override;
    void firebase_setCurrentScreen(Text screenName, Text screenClass) override;

    std::string getResourceUri(Text name) override;

    void setUnlockFishBowl(bool unlocked) override { records.setMilestone("fish bowl", unlocked); }
    std::string getFishes() override { return records.fishesAsJson(); }
    void addFish(Text fishID, int skinNo, Text name, Text position) override;
    bool deleteFish(int id) override { return records.deleteFish(id); }

    std::string showNativeAlert(const AlertRequest& alert) override;

    void speak(Text text) override { speak(text, defaultLocale); }
    void speak(Text text, Text locale) override { speaker.speak(text, locale); }
    float guessSpeakDuration(Text text) override;
    float guessSpeakDuration(Text text, Text /*locale*/) override;
    void warmup() override { warmup(defaultLocale); }
    void warmup(Text locale) override { speaker.warmUp(locale); }
    std::string getDefaultLocale() override { return defaultLocale; }
    void setDefaultLocale(Text locale) override { defaultLocale = locale; }

private:
    void logAnalytics(const char* event, Json::Value fields);

    Options options;
    std::string stateFolder;  // ends in "/"
    UserRecords records;
    LineFile events;
    LineFile analytics;
    speech::Speaker speaker;
    std::string defaultLocale = "en-US";
    int alertCount = 0;
};

// The full path of a video lesson or a sign-language clip; empty when the pack has none.
std::string findVideoInPack(const std::string& name);
