/*
 * Answers the app on a desktop: game and screen events become JSON lines, videos are looked up in
 * the content pack, and alerts become dialogs whose outcome is reported after the call has
 * returned. The constructor opens the state folder before the records and the two line files,
 * which all lie in it.
 */
#include "host/desktop/DesktopHost.h"

#include <SDL.h>
#include <fmt/format.h>
#include <json/reader.h>
#include <json/writer.h>

#include "base/Clock.h"
#include "engine/Files.h"
#include "engine/ui/Dialog.h"
#include "host/desktop/Version.h"
#include "host/desktop/speech/Utterance.h"

namespace {

// Video lessons are asked for by their bare names, sign-language clips by their paths.
constexpr const char* kVideoFolders[] = {"", "Videos/"};
constexpr const char* kVideoExtensions[] = {"", ".mp4", ".m4v"};

// A record that a kill parted from its line end is still one whole JSON object.
bool isWholeRecord(std::string_view line) {
    // Without failIfExtra the parser would stop after the first value and accept a line such as
    // {"a":1}{"b", whose second record is torn.
    Json::CharReaderBuilder builder;
    builder["failIfExtra"] = true;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value record;
    return reader->parse(line.data(), line.data() + line.size(), &record, nullptr) &&
           record.isObject();
}

}  // namespace

// The base is initialised first, so it reads the microphone file before `chosen` is moved from.
// The members follow in the order of their declaration, which must keep options ahead of
// stateFolder, and stateFolder ahead of the files built from it.
DesktopHost::DesktopHost(Options chosen)
    : HearingHost(chosen.microphoneFile),
      options(std::move(chosen)),
      stateFolder(openStateFolder(options.stateFolder, options.modes)),
      records(stateFolder + UserRecords::kFileName, options.user),
      events(stateFolder + "events.jsonl", isWholeRecord),
      analytics(stateFolder + "analytics.jsonl", isWholeRecord) {}

std::string DesktopHost::getAppVersion() {
    return std::string(kAppVersion);
}

void DesktopHost::sendToBack() {
    // Without SDL's video there is no window to minimise, and the call does nothing.
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_MinimizeWindow(SDL_GL_GetCurrentWindow());
}

// Adds the event's name, the time and the user, which replace fields of the same names. The writer
// ends its text with a line break, and append() strips that before adding its own.
void DesktopHost::logAnalytics(const char* event, Json::Value fields) {
    fields["event"] = event;
    fields["time"] = Clock::now();
    fields["user"] = options.user;
    analytics.append(Json::FastWriter().write(fields));
}

void DesktopHost::logFirebaseEvent_playGame(Text game, int level, double seconds, bool freeChoice,
                                            bool completed) {
    Json::Value fields;
    fields["game"] = game;
    fields["level"] = level;
    fields["duration"] = seconds;
    fields["freeChoice"] = freeChoice;
    fields["completed"] = completed;
    logAnalytics("playGame", std::move(fields));
}

void DesktopHost::firebase_setCurrentScreen(Text screenName, Text screenClass) {
    Json::Value fields;
    fields["screenName"] = screenName;
    fields["screenClass"] = screenClass;
    logAnalytics("setCurrentScreen", std::move(fields));
}

std::string DesktopHost::getResourceUri(Text name) {
    return findVideoInPack(name);
}

std::string findVideoInPack(const std::string& name) {
    for (const char* folder : kVideoFolders) {
        for (const char* extension : kVideoExtensions) {
            // The first hit wins, and the bare name is tried before any extension or folder. For
            // "add" the order is add, add.mp4, add.m4v, Videos/add, Videos/add.mp4,
            // Videos/add.m4v.
            std::string path = files::find(folder + name + extension);
            if (!path.empty()) return path;
        }
    }
    return {};
}

void DesktopHost::addFish(Text fishID, int skinNo, Text name, Text position) {
    records.addFish(fishID, skinNo, name, position);
}

std::string DesktopHost::showNativeAlert(const AlertRequest& alert) {
    std::vector<std::string> texts;
    std::vector<int> numbers;
    for (const auto& [text, number] : {std::pair{alert.firstButton, AlertRequest::kFirstButton},
                                       std::pair{alert.secondButton, AlertRequest::kSecondButton},
                                       std::pair{alert.thirdButton, AlertRequest::kThirdButton}}) {
        // The dialog counts only the buttons it shows, so `numbers` keeps step with `texts`. With
        // the first and third texts filled it holds -1 and -3, and pressing button 1 reports -3.
        if (text.empty()) continue;
        texts.push_back(text);
        numbers.push_back(number);
    }
    const std::string id = fmt::format("alert-{}", ++alertCount);
    // The lambda owns copies of the identifier and the numbers, as it outlives this call. A dialog
    // without buttons has no number to look up, so its closing counts as the first button.
    ui::showDialog(alert.title, alert.message, texts, [id, numbers](int pressed) {
        reportAlertDismissed(id, numbers.empty() ? AlertRequest::kFirstButton : numbers[pressed]);
    });
    return id;
}

float DesktopHost::guessSpeakDuration(Text text) {
    return speech::guessDuration(text);
}

float DesktopHost::guessSpeakDuration(Text text, Text /*locale*/) {
    return speech::guessDuration(text);
}
