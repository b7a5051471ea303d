package org.tarsaschool;

/** Dialogs whose user, on another thread, goes away, comes back and presses the second button. */
public final class NativeAlert {
    private static final int SECOND_BUTTON = -2;

    static native void alertDidDismiss(String alertID, int buttonIndex);

    static String showNativeAlert(
            String title, String message, String first, String second, String third) {
        TestHost.note("showNativeAlert", title, message, first, second, third);
        String alertID = "alert " + title;
        Runnable user =
                () -> {
                    AppActivity.nativeOnPause();
                    AppActivity.nativeOnResume();
                    alertDidDismiss(alertID, SECOND_BUTTON);
                    AppActivity.nativeStop();
                };
        new Thread(user).start();
        return alertID;
    }
}
