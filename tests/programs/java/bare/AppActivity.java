package org.tarsaschool;

/** An activity that has next to nothing, beside no alert class and no speech class. */
public final class AppActivity {
    native void nativeStart(String stateFolder, boolean signLanguage, boolean review);

    static native int nativeRun(boolean offscreen);

    static String getApplicationDataDirectory() {
        return TestHost.dataFolder;
    }

    static String getResourceUri(String name) {
        throw new IllegalStateException("no videos here");
    }
}
