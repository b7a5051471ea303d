package org.tarsaschool.readingbird;

/** The reports of a playback to the reading game. */
public final class PlayAudio {
    public static native void onStop();

    public static native void onPlayVolume(int volume);
}
