/*
 * Stands in for the device: it notes calls in the journal, keeps coins and fish per user, and
 * plays a scripted child who reads aloud. The speech calls only set up state (listening, a pending
 * score, a playback), and tick() turns that state into reports as virtual time passes. When `ears`
 * is set, the speech calls are noted and then handed on to it instead. The rig must call tick()
 * every frame, or neither the child's voice nor a score arrives.
 */
#include "rig/RecordingHost.h"

#include <fmt/chrono.h>

#include <set>

#include "base/Clock.h"
#include "engine/Files.h"
#include "host/SpeechReports.h"
#include "host/desktop/DesktopHost.h"
#include "host/desktop/hearing/SoundFiles.h"

namespace {

// Counts bytes, not letters: 10 bytes take 0.8 seconds, and a letter that UTF-8 writes in three
// bytes counts three times.
constexpr float kSecondsPerSpokenByte = 0.08f;
constexpr double kSyllable = 0.2;  // seconds, so that a mouth moves with a playback
constexpr double kEarly = 1e-6;    // seconds that the sums of frame times may lack

// The last report starts at -1, so the first one is due at once.
bool isDue(double last, double now, double interval) {
    return now - last + kEarly >= interval;
}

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
    static const std::set<std::string> kBeginnings = {"game_Begin", "book_Begin",
                                                      "comprehension_Begin", "video_Begin"};
    Json::Value entry;
    entry["record"] = parseJson(record);
    // Rig::isPlaying() relies on this count. A record that is not JSON parses to null, has no
    // ".func" and is journaled without being counted.
    if (kBeginnings.contains(entry["record"].get(".func", "").asString())) ++playsBegun;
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
    // append() returns a reference to the stored element, so the lines below fill in the fish in
    // place.
    Json::Value& fish = fishes.append({});
    // Counts up across all users and never goes back, so the number of a deleted fish is not given
    // out again.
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
        // Another user's fish is left alone even if the number matches. Returning at once also
        // avoids going on with indices that the removal has shifted.
        if (fish["_id"] == id && fish["_userName"] == user) return fishes.removeIndex(i, nullptr);
    }
    return false;
}

std::string RecordingHost::showNativeAlert(const AlertRequest& alert) {
    note("showNativeAlert", alert.title, alert.message, alert.firstButton, alert.secondButton,
         alert.thirdButton);
    return std::to_string(++lastAlert_);
}

// Closes alerts in the order they were shown: with three shown and one closed, it reports "2".
// With none left it does nothing.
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

void RecordingHost::onSetupSpeechRecognition() {
    note("onSetupSpeechRecognition");
    if (ears) ears->onSetupSpeechRecognition();
}

void RecordingHost::onCleanUpSpeechRecognition() {
    note("onCleanUpSpeechRecognition");
    if (ears) return ears->onCleanUpSpeechRecognition();
    listening_.reset();
    pendingScore_.reset();
    playback_.reset();
    dropPendingSpeechReports();
}

void RecordingHost::onStartListening(int triggerVolume, int silenceVolume, Text expectedText) {
    note("onStartListening", triggerVolume, silenceVolume, expectedText);
    if (ears) return ears->onStartListening(triggerVolume, silenceVolume, expectedText);
    // Not paused, but the turn is still silence: the child speaks only after a resume has taken a
    // turn from the queue.
    listening_ = Listening{.since = now_, .isPaused = false};
    // A score still due from the previous listening must not arrive during this one.
    pendingScore_.reset();
    lastRecording_ = 0;
}

void RecordingHost::onPauseListeningAndRecognition() {
    note("onPauseListeningAndRecognition");
    if (ears) return ears->onPauseListeningAndRecognition();
    if (listening_) listening_->isPaused = true;
}

void RecordingHost::onResumeListeningAndRecognition() {
    note("onResumeListeningAndRecognition");
    if (ears) return ears->onResumeListeningAndRecognition();
    if (!listening_) return;
    listening_->isPaused = false;
    // Restarts the delay before the first word. recordedAt stays, so a recording that goes on
    // after a pause keeps its first start.
    listening_->since = now_;
    listening_->turn = ChildTurn::silence();
    if (!child.empty()) {
        listening_->turn = child.front();
        child.pop_front();
    }
}

void RecordingHost::onStopListeningAndRecognition() {
    note("onStopListeningAndRecognition");
    if (ears) return ears->onStopListeningAndRecognition();
    // recordedAt is set by the first volume report, so stopping before the child is heard brings
    // no score. Otherwise a stop at 5.0 seconds brings the score of the latest turn at 5.3.
    if (listening_ && listening_->recordedAt) {
        lastRecording_ = now_ - *listening_->recordedAt;
        pendingScore_ = {now_ + kScoreDelay, listening_->turn.score};
    }
    listening_.reset();
}

void RecordingHost::playAudio(Text path) {
    note("playAudio", path);
    if (ears) return ears->playAudio(path);
    const std::string fullPath = hearing::findPlayableSound(path, externalStorage);
    const auto seconds = fullPath.empty() ? std::nullopt : hearing::soundLength(fullPath);
    if (fullPath.empty()) {
        files::reportMissing(path);
    } else if (!seconds) {
        files::reportMissing(path, hearing::kUndecodable);
    }
    // A sound that is missing or cannot be decoded plays for 0 seconds, so the app still hears
    // that the playback stopped.
    startPlayback(seconds.value_or(0));
}

void RecordingHost::playPCMAudio() {
    note("playPCMAudio");
    if (ears) return ears->playPCMAudio();
    startPlayback(lastRecording_);
}

std::string RecordingHost::getExternalStorageDirectory() {
    note("getExternalStorageDirectory");
    return externalStorage;
}

void RecordingHost::startPlayback(double seconds) {
    if (playback_) PlayAudio::onStop();  // the playback that this one cuts off
    playback_ = Playback{.since = now_, .seconds = seconds};
    // Ticks at once: a playback of no length stops within this call, and a longer one reports its
    // first volume.
    tickPlayback(now_);
}

void RecordingHost::tick(double now) {
    // Set before any report goes out, so what a report sets off is timed from this frame.
    now_ = now;
    tickListening(now);
    if (pendingScore_ && pendingScore_->first <= now) {
        SpeechRecognition::onRecordScore(pendingScore_->second);
        pendingScore_.reset();
    }
    tickPlayback(now);
}

// The child's voice, for the length of the reading, and after it the quiet of the room.
void RecordingHost::tickListening(double now) {
    if (!listening_ || listening_->isPaused || !listening_->turn.reads) return;
    Listening& heard = *listening_;
    // After a resume at 2.0 seconds the first report comes at 2.4. A reading of 1.5 seconds is
    // loud until 3.9, and from then on the reports carry the pause volume until listening is
    // paused or stopped.
    const double speaksFrom = heard.since + kChildDelay;
    if (now + kEarly < speaksFrom || !isDue(heard.lastReport, now, kReportInterval)) return;
    if (!heard.recordedAt) heard.recordedAt = now;
    heard.lastReport = now;
    const bool speaks = now < speaksFrom + heard.turn.seconds;
    SpeechRecognition::onRecordVolume(speaks ? kReadingVolume : kPauseVolume);
}

void RecordingHost::tickPlayback(double now) {
    if (!playback_) return;
    const double played = now - playback_->since;
    if (played + kEarly >= playback_->seconds) {
        // Cleared before onStop(), so a playback started in answer to it is neither wiped out nor
        // taken for one being cut off.
        playback_.reset();
        PlayAudio::onStop();
        return;
    }
    if (!isDue(playback_->lastReport, now, kReportInterval)) return;
    playback_->lastReport = now;
    // Alternates every 0.2 seconds: 0.1 seconds in gives 0, loud; 0.3 gives 1, soft; 0.5 gives 2,
    // loud again.
    const bool isLoud = static_cast<int>(played / kSyllable) % 2 == 0;
    PlayAudio::onPlayVolume(isLoud ? kPlaybackLoud : kPlaybackSoft);
}
