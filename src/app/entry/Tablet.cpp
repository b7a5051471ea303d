// The native methods of `libtarsaschool.so`. docs/hosts.md describes the Java side.

#include <cstdlib>
#include <mutex>

#include "app/WindowedApp.h"
#include "base/Log.h"
#include "base/Singleton.h"
#include "engine/Stage.h"
#include "host/SpeechReports.h"
#include "host/jni/JavaHost.h"

namespace {

// A type of its own, because singleton finds its object by type.
struct AppOwner {
    std::unique_ptr<WindowedApp> app;
};

// Keeps the host's other threads out while the app comes into being or goes.
std::mutex lifeLock;

std::unique_ptr<WindowedApp>& ownedApp() {
    return singleton<AppOwner>().app;
}

// From any thread. A call that comes when there is no app is dropped.
void tellApp(std::function<void()> call) {
    // The test and the hand-over share one lock, so the app cannot be removed between them.
    const std::lock_guard guard(lifeLock);
    if (ownedApp()) runOnMainThread(std::move(call));
}

// A report of the reading game, which finds its own way to the main thread.
void report(const std::function<void()>& send) {
    // `send` runs with the lock held. It must not call tellApp, report or replaceApp, since a
    // std::mutex cannot be locked twice by one thread.
    const std::lock_guard guard(lifeLock);
    if (ownedApp()) send();
}

void replaceApp(std::unique_ptr<WindowedApp> app) {
    const std::lock_guard guard(lifeLock);
    ownedApp() = std::move(app);
}

void forgetEverything() {
    const std::lock_guard guard(lifeLock);
    // The app goes before the other singletons, so that its destructor can still stop speech
    // reports and shut the sound down.
    ownedApp().reset();
    resetSingletons();
}

}  // namespace

extern "C" {

void Java_org_tarsaschool_AppActivity_nativeStart(java::Env env, java::Object activity,
                                                  java::String stateFolder, bool signLanguage,
                                                  bool review) {
    // The library can stay loaded in the process between two activities, so whatever an earlier
    // run left is dropped first.
    forgetEverything();
    logInfo("main: the library is starting");
    const Modes modes{signLanguage, review};
    // The host comes before the app, whose constructor asks it for the data folder.
    setHost(makeJavaHost(env, activity, modes));
    try {
        openStateFolder(java::toText(env, stateFolder), modes);
        // The app is built before replaceApp takes the lock, so the host's other threads do not
        // wait for the data folder to open.
        replaceApp(std::make_unique<WindowedApp>());
    } catch (const std::exception& error) {
        // No app is stored after a failure, so nativeRun returns EXIT_FAILURE and calls through
        // tellApp or report are dropped.
        logError("{}", error.what());
    }
}

int Java_org_tarsaschool_AppActivity_nativeRun(java::Env, java::Class, bool offscreen) {
    if (!ownedApp()) return EXIT_FAILURE;
    const int status = ownedApp()->run({.fullscreen = !offscreen, .offscreen = offscreen});
    // Once the app has ended, it is removed here, and late calls from Java find none.
    forgetEverything();
    return status;
}

void Java_org_tarsaschool_AppActivity_nativeOnPause(java::Env, java::Class) {
    tellApp([] { ownedApp()->setInBackground(true); });
}

void Java_org_tarsaschool_AppActivity_nativeOnResume(java::Env, java::Class) {
    tellApp([] { ownedApp()->setInBackground(false); });
}

void Java_org_tarsaschool_AppActivity_nativeStop(java::Env, java::Class) {
    tellApp([] { stage().end(); });
}

void Java_org_tarsaschool_NativeAlert_alertDidDismiss(java::Env env, java::Class,
                                                      java::String alertID, int buttonIndex) {
    // The text is converted now, because a JNI string reference is valid only during this call and
    // on this thread.
    tellApp(
        [id = java::toText(env, alertID), buttonIndex] { reportAlertDismissed(id, buttonIndex); });
}

void Java_org_tarsaschool_readingbird_SpeechRecognition_onRecordVolume(java::Env, java::Class,
                                                                       int volume) {
    report([=] { SpeechRecognition::onRecordVolume(volume); });
}

void Java_org_tarsaschool_readingbird_SpeechRecognition_onRecordScore(java::Env, java::Class,
                                                                      int score) {
    report([=] { SpeechRecognition::onRecordScore(score); });
}

void Java_org_tarsaschool_readingbird_PlayAudio_onStop(java::Env, java::Class) {
    report([] { PlayAudio::onStop(); });
}

void Java_org_tarsaschool_readingbird_PlayAudio_onPlayVolume(java::Env, java::Class, int volume) {
    report([=] { PlayAudio::onPlayVolume(volume); });
}

}  // extern "C"
