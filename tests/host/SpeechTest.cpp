#include <gtest/gtest.h>

#include "base/Singleton.h"
#include "host/desktop/DesktopHost.h"
#include "host/desktop/speech/Speaker.h"
#include "host/desktop/speech/Synthesis.h"
#include "host/desktop/speech/Utterance.h"
#include "support/Eventually.h"
#include "support/SoundRecording.h"

namespace {

struct Saying {
    std::string text;
    std::string locale;
    std::string language;
};

const Saying kSentences[] = {
    {"The cat sits on the red mat.", "en-US", "en"}, {"Paka anakaa juu ya mkeka.", "sw-TZ", "sw"},
    {"बिल्ली चटाई पर बैठी है।", "hi-IN", "hi"},         {"بلی چٹائی پر بیٹھی ہے", "ur-IN", "ur"},
    {"বিড়াল মাদুরে বসে আছে।", "bn-IN", "bn"},
};

TEST(Speech, TheScriptOutweighsTheLocale) {
    const Saying cases[] = {
        {"Bubble Pop", "hi-IN", "en"}, {"बबल पॉप", "en-US", "hi"}, {"100 পাজল", "hi-IN", "bn"},
        {"ببل پاپ", "", "ur"},         {"12", "hi-IN", "hi"},      {"12", "fr-FR", "en"},
        {"\xE0\xFF", "", "en"},
    };
    for (const auto& [text, locale, language] : cases) {
        EXPECT_EQ(speech::languageFor(text, locale), language) << text;
    }
}

TEST(Speech, TheGuessedDurationIsCloseToTheSpokenOne) {
    for (const auto& [text, locale, language] : kSentences) {
        const auto samples = static_cast<double>(speech::synthesise(text, language).size());
        const double seconds = samples / speech::sampleRateOf(language);
        EXPECT_NEAR(speech::guessDuration(text), seconds, seconds / 3) << language;
    }
}

TEST(Speech, TheDesktopHostIsHeardInEachLanguage) {
    resetSingletons();
    const TempFolder state;
    for (const auto& [text, locale, language] : kSentences) {
        const SoundRecording recording;
        DesktopHost host({.stateFolder = state.path});
        host.setDefaultLocale(locale);
        host.warmup();
        host.speak(text);
        EXPECT_TRUE(eventually([&] { return recording.audibleSeconds() > 0.6; })) << language;
    }
    resetSingletons();
}

TEST(Speech, ABlankCutsOffWhatIsBeingSaid) {
    resetSingletons();
    const SoundRecording recording;
    speech::Speaker speaker;
    std::string longText;
    for (int i = 0; i < 20; ++i) longText += kSentences[1].text + ' ';
    speaker.speak(longText, "sw-TZ");
    ASSERT_TRUE(eventually([&] { return recording.audibleSeconds() > 0.1; }));

    speaker.speak(" ", "sw-TZ");
    const double heard = recording.audibleSeconds();
    const double until = recording.recordedSeconds() + 3;
    ASSERT_TRUE(eventually([&] { return recording.recordedSeconds() > until; }));
    EXPECT_NEAR(recording.audibleSeconds(), heard, 0.1);
}

}  // namespace
