// What the app asks of the platform that it runs on. Each method's body here is the answer of a
// host that lacks it, so a real host overrides only what it has. Called on the main thread.
#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>

// A dialog with up to three buttons; an empty text leaves its button out.
struct AlertRequest {
    // How the host numbers the button that closed an alert.
    static constexpr int kFirstButton = -1;
    static constexpr int kSecondButton = -2;
    static constexpr int kThirdButton = -3;

    std::string title;
    std::string message;
    std::string firstButton;
    std::string secondButton;
    std::string thirdButton;
};

// What opens the manager mode.
struct ManagerSettings {
    std::string password;     // four digits
    std::string tapSequence;  // eight taps, each 'l' (left) or 'r' (right)
};

class Host {
public:
    using Text = const std::string&;

    virtual ~Host() = default;

    // The app and its user
    virtual std::string getApplicationDataDirectory() { return {}; }
    // A pending request to run the assessment; empty for none.
    virtual std::string getLaunchString() { return {}; }
    virtual void clearLaunchString() {}
    virtual std::string getLanguageCode() { return {}; }
    virtual std::string getAppVersion() { return {}; }
    virtual std::string getCurrentUsername() { return "username"; }
    // The user's coins.
    virtual int getStars() { return 0; }
    virtual void updateStars(int /*total*/) {}
    virtual void sendToBack() {}
    virtual void finishTutorial() {}
    // Empties the whole key-value store.
    virtual void deleteAllUserDefault() {}
    // From TARSA_MANAGER_PASSWORD and TARSA_MANAGER_TAPS in the environment, else the defaults.
    virtual ManagerSettings managerSettings();

    // Records and analytics
    // Takes one record; answers false when it is lost.
    virtual bool logEvent(Text /*record*/) { return false; }
    virtual void logFirebaseEvent_playGame(Text /*game*/, int /*level*/, double /*seconds*/,
                                           bool /*freeChoice*/, bool /*completed*/) {}
    virtual void firebase_setCurrentScreen(Text /*screenName*/, Text /*screenClass*/) {}

    // Video
    // An address that the video view can play, or an empty text when there is no such video.
    virtual std::string getResourceUri(Text name) { return name; }
    virtual void playVideoPlayer(int /*viewIndex*/) {}

    // The fish bowl
    virtual void setUnlockFishBowl(bool /*unlocked*/) {}
    // The user's collection: a JSON array of objects with "_id", "_userName", "_fishID",
    // "_skinNo", "_name", "_createTime" (local, as %Y%m%d%H%M%S) and "_position".
    virtual std::string getFishes() { return {}; }
    virtual void addFish(Text /*fishID*/, int /*skinNo*/, Text /*name*/, Text /*position*/) {}
    virtual bool deleteFish(int /*id*/) { return false; }

    // Alerts
    // Shows a dialog and returns at once with its identifier; empty when none was shown.
    // The host later calls reportAlertDismissed().
    virtual std::string showNativeAlert(const AlertRequest& /*alert*/) { return {}; }

    // Speech. A locale is a code such as "hi-IN"; durations are in seconds.
    virtual void speak(Text /*text*/) {}
    virtual void speak(Text /*text*/, Text /*locale*/) {}
    virtual float guessSpeakDuration(Text /*text*/) { return kUnknownDuration; }
    virtual float guessSpeakDuration(Text /*text*/, Text /*locale*/) { return kUnknownDuration; }
    virtual void warmup() {}
    virtual void warmup(Text /*locale*/) {}
    virtual void secureVoiceData() {}
    virtual void secureVoiceData(Text /*locale*/) {}
    virtual std::string getDefaultLocale() { return {}; }
    virtual void setDefaultLocale(Text /*locale*/) {}

    // Hearing a child read. The host reports back through SpeechRecognition and PlayAudio, from
    // any thread; volumes of both are on one scale, where speech lies above 100 and its pauses at
    // 40 or below. Set-up comes on entering the reading game, clean-up on leaving it, and once
    // clean-up has returned the host reports nothing more.
    virtual void onSetupSpeechRecognition() {}
    virtual void onCleanUpSpeechRecognition() {}
    // Starts listening afresh, for one text; the game pauses at once. Volumes are reported from
    // the moment the voice first reaches `triggerVolume` after a start or a resume;
    // `silenceVolume` is where speech has stopped. `expectedText` may be empty.
    virtual void onStartListening(int /*triggerVolume*/, int /*silenceVolume*/,
                                  Text /*expectedText*/) {}
    virtual void onPauseListeningAndRecognition() {}
    virtual void onResumeListeningAndRecognition() {}
    // Ends listening. After a recording the host reports one score, from 0 to 100.
    virtual void onStopListeningAndRecognition() {}
    // Plays a pack path, or a full path under getExternalStorageDirectory(); and the last
    // recording. Each playback reports its volume as it plays and ends with one stop.
    virtual void playAudio(Text /*path*/) {}
    virtual void playPCMAudio() {}
    virtual std::string getExternalStorageDirectory() { return {}; }

protected:
    static constexpr float kUnknownDuration = std::numeric_limits<float>::quiet_NaN();
};

// The host in use: a plain Host, which lacks everything, until another is set.
Host& host();
void setHost(std::shared_ptr<Host> replacement);

// Who is told, on the main thread, that an alert has closed.
using AlertDismissHandler = std::function<void(const std::string& alertID, int buttonIndex)>;
void setAlertDismissHandler(AlertDismissHandler handler);
// A host's report that an alert has closed. Main thread only: a host whose dialogs live on
// another thread hands the report over first.
void reportAlertDismissed(const std::string& alertID, int buttonIndex);
