/*
 * Plays sounds through the sound manager and compares what the audio layer reports as started, in
 * order. A sound started at gain 0 is listed with " silently", which tells a warm-up from a real
 * play. Tests let time pass by stepping the stage.
 */
#include <gmock/gmock.h>

#include "engine/Stage.h"
#include "locale/CommonSound.h"
#include "locale/GameSoundManager.h"
#include "support/BareApp.h"

namespace {

using testing::ElementsAre;

struct Sounds : BareApp {
    Sounds() {
        for (const char* file :
             {"a.m4a", "b.m4a", "LetterVoice/b.m4a", "PhonicVoice/a_sound.m4a"}) {
            addFile(file);
        }
        audio::setObserver([this](const audio::Started& sound) {
            heard.push_back(sound.path + (sound.options.gain == 0 ? " silently" : ""));
        });
    }

    static void pass(int frames) {
        while (frames--) stage().step();
    }

    std::vector<std::string> heard;
};

TEST_F(Sounds, MusicRestartsOnlyAfterItWasStopped) {
    sounds().playBGM("a.m4a");
    sounds().playBGM("a.m4a");
    // The voice-only effect stops the music, which is why the next call starts it again.
    sounds().playEffectSoundVoiceOnly("b.m4a");
    sounds().playBGM("a.m4a");
    EXPECT_THAT(heard, ElementsAre("a.m4a", "b.m4a", "a.m4a"));
}

TEST_F(Sounds, AFadeTakesASecondWhateverItsDurationAndThenRestoresTheVolume) {
    sounds().playBGM("a.m4a");
    sounds().fadeOutBGM(1);
    sounds().fadeOutBGM(5);
    // 30 frames are about half of a one-second fade, which the 5 of the second call does not
    // stretch; the 40 after them see it end.
    pass(30);
    EXPECT_NEAR(sounds().getBGMSoundVolume(), 0.5, 0.07);
    pass(40);
    EXPECT_EQ(sounds().getBGMSoundVolume(), 1);
    sounds().playBGM("a.m4a");
    EXPECT_THAT(heard, ElementsAre("a.m4a", "a.m4a"));
}

TEST_F(Sounds, AnEffectIsWarmedUpOnceUntilItIsUnloaded) {
    sounds().playEffectSoundForAutoStart("a.m4a");
    sounds().playEffectSoundForAutoStart("a.m4a");
    pass(3);
    // Two calls give one silent start, and later one audible play.
    EXPECT_THAT(heard, ElementsAre("a.m4a silently"));
    pass(10);
    sounds().unloadAllEffect();
    sounds().preloadEffect("a.m4a");
    EXPECT_THAT(heard, ElementsAre("a.m4a silently", "a.m4a", "a.m4a silently"));
}

TEST_F(Sounds, VoicesFallBackToWhatThePackHas) {
    EXPECT_EQ(CommonSound::soundForPhonic("A").effectPath(), "PhonicVoice/a_sound.m4a");
    EXPECT_EQ(CommonSound::soundForPhonic("B").effectPath(), "LetterVoice/b.m4a");
    EXPECT_TRUE(CommonSound::soundForPhonic("c").empty());
    EXPECT_EQ(CommonSound::soundForWord("cat").effectPath(), "WordVoice/cat.wav");
    // The path above is given though the pack has no such file; bad() tells.
    EXPECT_TRUE(CommonSound::soundForWord("cat").bad());
    EXPECT_TRUE(CommonSound::cardinalNumber(-1).empty());
    EXPECT_EQ(GameSoundManager::getChildVoiceName(-3), "C_-03.m4a");
}

}  // namespace
