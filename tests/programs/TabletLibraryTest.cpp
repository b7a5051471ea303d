/*
 * Starts a Java program that loads the app's library and checks the lines that come out. Lines
 * with `answer` are printed by the probe inside the library, and lines with `call` show what the
 * host was asked to do and with which arguments. The full host must receive the calls and give
 * real answers, while the bare one must lead to defaults and to a log line for what it lacks. The
 * order of the lines is not checked.
 */
#include <gmock/gmock.h>

#include "base/BuildPaths.h"
#include "base/MavoUtil.h"
#include "programs/Process.h"

using testing::AnyOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

namespace {

// Runs a Java host under the machine's strict checks, and answers the lines that it printed.
std::vector<std::string> runHost(const std::string& name) {
    const TempFolder state;
    const std::string programs = buildpaths::programDir();
    // `-Xcheck:jni` makes the machine report misuse of its native interface. Such a report need
    // not change the exit status, so the output is searched for it as well.
    Process java({"java", "-Xcheck:jni", "-Djava.library.path=" + programs, "-cp",
                  programs + '/' + name + "_host.jar", "org.tarsaschool.TestHost",
                  buildpaths::contentDir(), state.path},
                 {"-u", "DISPLAY", "SDL_AUDIODRIVER=dummy"});
    EXPECT_EQ(java.exitStatus(), 0) << java.output();
    EXPECT_THAT(java.output(), Not(AnyOf(HasSubstr("WARNING"), HasSubstr("FATAL"))));
    return MavoUtil::split(java.output(), '\n');
}

class TabletLibrary : public testing::Test {
    void SetUp() override {
#ifdef __SANITIZE_ADDRESS__
        // A skip in SetUp keeps the test's body from running, so no Java process is started.
        GTEST_SKIP() << "the Java machine cannot load a library built with AddressSanitizer";
#endif
    }
};

TEST_F(TabletLibrary, AFullHostIsAskedAndToldEverything) {
    const auto lines = runHost("full");
    EXPECT_THAT(lines, Not(Contains(HasSubstr("the host lacks"))));
    EXPECT_THAT(lines, IsSupersetOf({
                           "answer stars=8",
                           "answer user=आशा😀",
                           "answer language=en",
                           "answer version=3.1",
                           "answer launch=",
                           "answer uri=content://clip",
                           "answer fishes=[]",
                           "answer deleted=true",
                           "answer logged=true",
                           "answer progress=false",
                           "answer signLanguage=true",
                           "answer locale=bn-IN",
                           "answer duration=2",
                           "answer localDuration=0.5",
                           "answer alert=42 -1",
                           "answer onMainThread=true",
                           "answer reports=volume 150, volume 20, score 77, play 60, stop",
                           "answer reportsOnMainThread=true",
                           "answer external=/sdcard",
                           "call onSetupSpeechRecognition[]",
                           "call onStartListening[110, 40, ]",
                           "call onPauseListeningAndRecognition[]",
                           "call onResumeListeningAndRecognition[]",
                           "call onStopListeningAndRecognition[]",
                           "call playPCMAudio[]",
                           "call playAudio[localized/Games/ReadingBird/sound/cat.m4a]",
                           "call onCleanUpSpeechRecognition[]",
                           R"(call logEvent[{"action":"tagScreen","category":"probe"}])",
                           "call logFirebaseEvent_playGame[Counting, 3, 1.5, false, true]",
                           "call firebase_setCurrentScreen[name, class]",
                           "call playVideoPlayer[2]",
                           "call setUnlockFishBowl[true]",
                           "call addFish[f01, 2, , left]",
                           "call showNativeAlert[😀, Sure?, Yes, No, ]",
                           "call staticSpeak[ ]",
                           "call staticSpeak[नमस्ते 😀 \uFFFD, hi-IN]",
                           "call staticWarmup[sw-TZ]",
                           "call staticSecureVoiceData[ur-IN]",
                       }));
}

TEST_F(TabletLibrary, ABareHostGivesTheDefaultsAndEachLackIsLoggedOnce) {
    const auto lines = runHost("bare");
    // With nobody to keep the update, the stars stay at 0 although the probe added one, and
    // progress=true because nothing deleted the stored value. The resource's own name comes back
    // as its address.
    EXPECT_THAT(lines, IsSupersetOf({"answer stars=0", "answer user=username", "answer language=",
                                     "answer uri=clip", "answer fishes=", "answer deleted=false",
                                     "answer logged=false", "answer progress=true",
                                     "answer locale=", "answer duration=nan"}));
    // The probe asks for the stars twice, so a single line shows that the lack is remembered.
    EXPECT_THAT(lines, Contains(HasSubstr("lacks org/tarsaschool/AppActivity.getStars")).Times(1));
    // This method exists but throws. A pending Java exception would disturb the native calls after
    // it, so the answers that follow also depend on its being cleared.
    EXPECT_THAT(lines, Contains(HasSubstr("getResourceUri threw an exception")));
    EXPECT_THAT(lines, Contains("answer external="));
    // The names carry Java's type signatures: `(IILjava/lang/String;)V` takes two ints and a
    // String and returns nothing.
    for (const char* lack :
         {"onSetupSpeechRecognition()V", "onCleanUpSpeechRecognition()V",
          "onStartListening(IILjava/lang/String;)V", "onPauseListeningAndRecognition()V",
          "onResumeListeningAndRecognition()V", "onStopListeningAndRecognition()V",
          "playAudio(Ljava/lang/String;)V", "playPCMAudio()V",
          "getExternalStorageDirectory()Ljava/lang/String;"}) {
        EXPECT_THAT(lines, Contains(HasSubstr(std::string("AppActivity.") + lack)).Times(1));
    }
}

}  // namespace
