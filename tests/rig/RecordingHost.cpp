#include "rig/RecordingHost.h"

#include <fmt/chrono.h>

#include "base/Clock.h"
#include "host/desktop/DesktopHost.h"

namespace {
constexpr float kSecondsPerSpokenByte = 0.08f;
}  // namespace

void RecordingHost::clearLaunchString() {
    note("clearLaunchString");
    launchString.clear();
}

void RecordingHost::updateStars(int total) {
    note("updateStars", total);
    coins[user] = total;
}

void RecordingHost::deleteAllUserDefault() {
    note("deleteAllUserDefault");
    resetStore(modes);
}

bool RecordingHost::logEvent(Text record) {
    Json::Value entry;
    entry["record"] = parseJson(record);
    journal_.add("event", std::move(entry));
    return true;
}

void RecordingHost::logFirebaseEvent_playGame(Text game, int level, double seconds, bool freeChoice,
                                              bool completed) {
    note("logFirebaseEvent_playGame", game, level, seconds, freeChoice, completed);
}

void RecordingHost::firebase_setCurrentScreen(Text screenName, Text screenClass) {
    note("firebase_setCurrentScreen", screenName, screenClass);
}

std::string RecordingHost::getResourceUri(Text name) {
    note("getResourceUri", name);
    return findVideoInPack(name);
}

std::string RecordingHost::getFishes() {
    Json::Value own(Json::arrayValue);
    for (const auto& fish : fishes) {
        if (fish["_userName"] == user) own.append(fish);
    }
    return toLine(own);
}

void RecordingHost::addFish(Text fishID, int skinNo, Text name, Text position) {
    note("addFish", fishID, skinNo, name, position);
    Json::Value& fish = fishes.append({});
    fish["_id"] = ++lastFish_;
    fish["_userName"] = user;
    fish["_fishID"] = fishID;
    fish["_skinNo"] = std::to_string(skinNo);
    fish["_name"] = name;
    fish["_createTime"] = fmt::format("{:%Y%m%d%H%M%S}", Clock::localTime());
    fish["_position"] = position;
}

bool RecordingHost::deleteFish(int id) {
    note("deleteFish", id);
    for (Json::ArrayIndex i = 0; i < fishes.size(); ++i) {
        const Json::Value& fish = fishes[i];
        if (fish["_id"] == id && fish["_userName"] == user) return fishes.removeIndex(i, nullptr);
    }
    return false;
}

std::string RecordingHost::showNativeAlert(const AlertRequest& alert) {
    note("showNativeAlert", alert.title, alert.message, alert.firstButton, alert.secondButton,
         alert.thirdButton);
    return std::to_string(++lastAlert_);
}

void RecordingHost::closeAlert(int button) {
    if (lastClosedAlert_ < lastAlert_)
        reportAlertDismissed(std::to_string(++lastClosedAlert_), button);
}

float RecordingHost::guessSpeakDuration(Text text) {
    return text.size() * kSecondsPerSpokenByte;
}

void RecordingHost::setDefaultLocale(Text locale) {
    note("setDefaultLocale", locale);
    speechLocale_ = locale;
}
