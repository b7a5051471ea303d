package org.tarsaschool;

import static org.tarsaschool.TestHost.note;

import org.tarsaschool.readingbird.PlayAudio;
import org.tarsaschool.readingbird.SpeechRecognition;

/** An activity with every method that the library knows. */
public final class AppActivity {
    private static int stars = 7;

    native void nativeStart(String stateFolder, boolean signLanguage, boolean review);

    static native int nativeRun(boolean offscreen);

    static native void nativeOnPause();

    static native void nativeOnResume();

    static native void nativeStop();

    static String getApplicationDataDirectory() {
        return TestHost.dataFolder;
    }

    static String getLaunchString() {
        note("getLaunchString");
        return null;
    }

    static void clearLaunchString() {
        note("clearLaunchString");
    }

    static String getLanguageCode() {
        return "en";
    }

    static String getAppVersion() {
        return "3.1";
    }

    static String getCurrentUsername() {
        return "आशा😀";
    }

    static int getStars() {
        return stars;
    }

    static void updateStars(int total) {
        stars = total;
    }

    static void sendToBack() {
        note("sendToBack");
    }

    static void finishTutorial() {
        note("finishTutorial");
    }

    static void deleteAllUserDefault() {
        note("deleteAllUserDefault");
    }

    static void logEvent(String record) {
        note("logEvent", record.strip());
    }

    static void logFirebaseEvent_playGame(
            String game, int level, double seconds, boolean freeChoice, boolean completed) {
        note("logFirebaseEvent_playGame", game, level, seconds, freeChoice, completed);
    }

    void firebase_setCurrentScreen(String screenName, String screenClass) {
        note("firebase_setCurrentScreen", screenName, screenClass);
    }

    static String getResourceUri(String name) {
        return "content://" + name;
    }

    static void playVideoPlayer(int index) {
        note("playVideoPlayer", index);
    }

    static void setUnlockFishBowl(boolean unlocked) {
        note("setUnlockFishBowl", unlocked);
    }

    static String getFishes() {
        return "[]";
    }

    static void addFish(String fishID, int skinNo, String name, String position) {
        note("addFish", fishID, skinNo, name, position);
    }

    static boolean deleteFish(int id) {
        return id == 4;
    }

    static void onSetupSpeechRecognition() {
        note("onSetupSpeechRecognition");
    }

    static void onCleanUpSpeechRecognition() {
        note("onCleanUpSpeechRecognition");
    }

    static void onStartListening(int triggerVolume, int silenceVolume, String expectedText) {
        note("onStartListening", triggerVolume, silenceVolume, expectedText);
    }

    static void onPauseListeningAndRecognition() {
        note("onPauseListeningAndRecognition");
    }

    /** The child reads on a thread of the microphone's. */
    static void onResumeListeningAndRecognition() {
        note("onResumeListeningAndRecognition");
        TestHost.onAnotherThread(
                () -> {
                    SpeechRecognition.onRecordVolume(150);
                    SpeechRecognition.onRecordVolume(20);
                });
    }

    static void onStopListeningAndRecognition() {
        note("onStopListeningAndRecognition");
        TestHost.onAnotherThread(() -> SpeechRecognition.onRecordScore(77));
    }

    static void playAudio(String path) {
        note("playAudio", path);
        TestHost.onAnotherThread(
                () -> {
                    PlayAudio.onPlayVolume(60);
                    PlayAudio.onStop();
                });
    }

    static void playPCMAudio() {
        note("playPCMAudio");
    }

    static String getExternalStorageDirectory() {
        return "/sdcard";
    }
}
