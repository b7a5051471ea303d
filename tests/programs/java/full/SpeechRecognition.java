package org.tarsaschool.readingbird;

/** The microphone's reports to the reading game. */
public final class SpeechRecognition {
    public static native void onRecordVolume(int volume);

    public static native void onRecordScore(int score);
}
