package org.tarsaschool;

import java.io.FileDescriptor;
import java.io.FileOutputStream;
import java.io.PrintStream;
import java.nio.charset.StandardCharsets;
import java.util.Arrays;

/** Loads the library, runs the app without a display, and has the probe question the host. */
public final class TestHost {
    private static final PrintStream OUT =
            new PrintStream(new FileOutputStream(FileDescriptor.out), true, StandardCharsets.UTF_8);

    static String dataFolder;

    private static native void probe();

    /** Prints a call that the library made. */
    static void note(String method, Object... arguments) {
        OUT.print("call " + method + Arrays.toString(arguments) + "\n");
    }

    /** Runs the task on a thread of its own, and waits for its end. */
    static void onAnotherThread(Runnable task) {
        Thread thread = new Thread(task);
        thread.start();
        try {
            thread.join();
        } catch (InterruptedException stop) {
            Thread.currentThread().interrupt();
        }
    }

    /** The arguments are the data folder and the state folder. */
    public static void main(String[] arguments) {
        dataFolder = arguments[0];
        System.loadLibrary("tarsaschool");
        System.loadLibrary("bridge_probe");
        new AppActivity().nativeStart(arguments[1], true, false);
        probe();
        System.exit(AppActivity.nativeRun(true));
    }
}
