/*
 * Carries out each request to the host by calling a Java method of a fixed name, and puts a
 * default in place of an answer that does not come. Most calls go to static methods of the
 * activity's class, one to the activity object, and the rest to the classes for alerts and speech.
 * The types passed here decide which Java signature is looked up, so they must match the Java
 * declarations exactly. Nothing is thrown for a missing method: the log tells of it and the
 * default stands in.
 */
#include "host/jni/JavaHost.h"

#include "host/jni/JavaClass.h"

namespace {

// Written with slashes, as FindClass expects. Neither these names nor those of the methods are
// checked when this is compiled, so a renaming in Java shows only as a warning in the log.
constexpr const char* kActivityClass = "org/tarsaschool/AppActivity";
constexpr const char* kAlertClass = "org/tarsaschool/NativeAlert";
constexpr const char* kSpeechClass = "org/tarsaschool/VoiceMold";

// Holds the activity's class twice, because a JavaClass calls either static methods or those of
// one object, never both.
class JavaHost : public Host {
public:
    // Each member looks its class up right here, so the thread must be one whose class loader
    // knows the app's classes.
    JavaHost(java::Env env, java::Object instance, const Modes& modes)
        : activity(env, kActivityClass),
          activityObject(env, kActivityClass, instance),
          alerts(env, kAlertClass),
          speech(env, kSpeechClass),
          modes(modes) {}

    std::string getApplicationDataDirectory() override {
        return ask("getApplicationDataDirectory");
    }
    std::string getLaunchString() override { return ask("getLaunchString"); }
    void clearLaunchString() override { activity.call("clearLaunchString"); }
    std::string getLanguageCode() override { return ask("getLanguageCode"); }
    std::string getAppVersion() override { return ask("getAppVersion"); }
    std::string getCurrentUsername() override {
        // The base class's name is worked out on every call, even when Java then answers.
        return ask("getCurrentUsername", Host::getCurrentUsername());
    }
    int getStars() override { return activity.call<int>("getStars").value_or(0); }
    void updateStars(int total) override { activity.call("updateStars", total); }
    void sendToBack() override { activity.call("sendToBack"); }
    void finishTutorial() override { activity.call("finishTutorial"); }
    // A void call gives a value only if the method was found and did not throw. Otherwise the
    // store is left as it is, so the two sides are not emptied by halves.
    void deleteAllUserDefault() override {
        // The store's file is the library's, so the library empties it once the host has agreed.
        if (activity.call("deleteAllUserDefault")) resetStore(modes);
    }

    // True says that the Java method ran without an exception, and nothing about what became of
    // the record.
    bool logEvent(Text record) override { return activity.call("logEvent", record).has_value(); }
    void logFirebaseEvent_playGame(Text game, int level, double seconds, bool freeChoice,
                                   bool completed) override {
        // Looked up as "(Ljava/lang/String;IDZZ)V". Making seconds a float, for one, would ask for
        // a different method.
        activity.call("logFirebaseEvent_playGame", game, level, seconds, freeChoice, completed);
    }
    void firebase_setCurrentScreen(Text screenName, Text screenClass) override {
        // The one call that needs the activity itself, as this method is not static.
        activityObject.call("firebase_setCurrentScreen", screenName, screenClass);
    }

    std::string getResourceUri(Text name) override {
        // Without an answer the name is handed back unchanged, not an empty text.
        return activity.call<std::string>("getResourceUri", name).value_or(name);
    }
    void playVideoPlayer(int viewIndex) override { activity.call("playVideoPlayer", viewIndex); }

    void setUnlockFishBowl(bool unlocked) override { activity.call("setUnlockFishBowl", unlocked); }
    std::string getFishes() override { return ask("getFishes"); }
    void addFish(Text fishID, int skinNo, Text name, Text position) override {
        activity.call("addFish", fishID, skinNo, name, position);
    }
    bool deleteFish(int id) override {
        // False also stands for a call that failed.
        return activity.call<bool>("deleteFish", id).value_or(false);
    }

    std::string showNativeAlert(const AlertRequest& alert) override {
        // The five texts are told apart by their order alone, which must be that of the Java
        // parameters.
        const auto id =
            alerts.call<std::string>("showNativeAlert", alert.title, alert.message,
                                     alert.firstButton, alert.secondButton, alert.thirdButton);
        return id.value_or("");
    }

    void speak(Text text) override { speech.call("staticSpeak", text); }
    // Shares its Java name with the form above; the second text in the signature selects the
    // overload.
    void speak(Text text, Text locale) override { speech.call("staticSpeak", text, locale); }
    float guessSpeakDuration(Text text) override { return guess(text); }
    float guessSpeakDuration(Text text, Text locale) override { return guess(text, locale); }
    void warmup() override { speech.call("staticWarmup"); }
    void warmup(Text locale) override { speech.call("staticWarmup", locale); }
    void secureVoiceData() override { speech.call("staticSecureVoiceData"); }
    void secureVoiceData(Text locale) override { speech.call("staticSecureVoiceData", locale); }
    std::string getDefaultLocale() override {
        return speech.call<std::string>("staticGetDefaultLocale").value_or("");
    }
    void setDefaultLocale(Text locale) override { speech.call("staticSetDefaultLocale", locale); }

    void onSetupSpeechRecognition() override { activity.call("onSetupSpeechRecognition"); }
    void onCleanUpSpeechRecognition() override { activity.call("onCleanUpSpeechRecognition"); }
    void onStartListening(int triggerVolume, int silenceVolume, Text expectedText) override {
        activity.call("onStartListening", triggerVolume, silenceVolume, expectedText);
    }
    void onPauseListeningAndRecognition() override {
        activity.call("onPauseListeningAndRecognition");
    }
    void onResumeListeningAndRecognition() override {
        activity.call("onResumeListeningAndRecognition");
    }
    void onStopListeningAndRecognition() override {
        activity.call("onStopListeningAndRecognition");
    }
    void playAudio(Text path) override { activity.call("playAudio", path); }
    void playPCMAudio() override { activity.call("playPCMAudio"); }
    std::string getExternalStorageDirectory() override {
        return ask("getExternalStorageDirectory");
    }

private:
    // The fallback replaces only a missing answer. An empty text or a null from Java counts as an
    // answer and comes back as "".
    std::string ask(const char* method, Text fallback = {}) {
        return activity.call<std::string>(method).value_or(fallback);
    }

    // Serves both forms of guessSpeakDuration, with or without a locale. The Java method must
    // return a float, or it is not found.
    template <class... Texts>
    float guess(const Texts&... texts) {
        return speech.call<float>("staticGuessSpeakDuration", texts...).value_or(kUnknownDuration);
    }

    java::JavaClass activity;
    java::JavaClass activityObject;
    java::JavaClass alerts;
    java::JavaClass speech;
    // A copy, kept for resetStore().
    Modes modes;
};

}  // namespace

// The host holds a global reference to the activity, which Java therefore cannot collect while the
// host lives.
std::shared_ptr<Host> makeJavaHost(java::Env env, java::Object activity, const Modes& modes) {
    return std::make_shared<JavaHost>(env, activity, modes);
}
