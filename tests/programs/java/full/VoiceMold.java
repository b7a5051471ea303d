package org.tarsaschool;

import static org.tarsaschool.TestHost.note;

/** Speech that is only noted. */
public final class VoiceMold {
    private static String defaultLocale = "";

    static void staticSpeak(String text) {
        note("staticSpeak", text);
    }

    static void staticSpeak(String text, String locale) {
        note("staticSpeak", text, locale);
    }

    static float staticGuessSpeakDuration(String text) {
        return text.codePointCount(0, text.length());
    }

    static float staticGuessSpeakDuration(String text, String locale) {
        return 0.5f;
    }

    static void staticWarmup() {
        note("staticWarmup");
    }

    static void staticWarmup(String locale) {
        note("staticWarmup", locale);
    }

    static void staticSecureVoiceData() {
        note("staticSecureVoiceData");
    }

    static void staticSecureVoiceData(String locale) {
        note("staticSecureVoiceData", locale);
    }

    static String staticGetDefaultLocale() {
        return defaultLocale;
    }

    static void staticSetDefaultLocale(String locale) {
        defaultLocale = locale;
    }
}
