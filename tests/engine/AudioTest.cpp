/*
 * Plays a generated one-second tone as effect, music and stream, and checks how long it lasts and
 * how loud it is. Tests without a SoundRecording move a clock by hand, so a second passes at once.
 * Tests with a recording wait in real time and measure what was in fact played. Each test begins
 * and ends with a reset of the singletons, so no sound or setting reaches the next one.
 */
#include "engine/Audio.h"

#include <gmock/gmock.h>

#include <set>

#include "base/Clock.h"
#include "base/Log.h"
#include "base/Singleton.h"
#include "engine/Files.h"
#include "support/Eventually.h"
#include "support/SoundRecording.h"

using testing::ElementsAre;

namespace {

class AudioTest : public testing::Test {
protected:
    AudioTest() {
        resetSingletons();
        Clock::setSource([this] { return now; });
        writeTone("tone.wav");
        pack.write("damaged.m4a", "not a sound");
        files::setRoot(pack.path);
        files::setMissingObserver([this](const std::string& path) {
            missing.push_back(path);
            ++missingCount;
        });
    }
    // The clock and the observer point into this object, so the reset runs here, while its members
    // still exist.
    ~AudioTest() override { resetSingletons(); }

    // One second of a square wave, which is equally loud all the way through.
    void writeTone(const std::string& name) const {
        constexpr std::uint32_t kRate = 22050;
        std::string wave;
        // Appends the raw bytes of each number, so the type of an argument decides how much room
        // it takes. An int gives four bytes and a short two, and another type would shift the
        // whole header.
        const auto put = [&](auto... numbers) {
            (wave.append(reinterpret_cast<const char*>(&numbers), sizeof numbers), ...);
        };
        wave += "RIFF";
        // The size of all that follows: 36 more bytes of header and two bytes for each of the
        // 22050 samples.
        put(36 + 2 * kRate);
        wave += "WAVEfmt ";
        // The format block is 16 bytes long: plain samples, one channel, samples per second, bytes
        // per second, bytes per sample and bits per sample.
        put(16, short{1}, short{1}, kRate, 2 * kRate, short{2}, short{16});
        wave += "data";
        put(2 * kRate);
        // 50 samples up and 50 down make one wave.
        for (unsigned i = 0; i < kRate; ++i) put(static_cast<short>(i % 100 < 50 ? 8000 : -8000));
        pack.write(name, wave);
    }

    void convertTone(const std::string& name) const {
        const std::string command =
            fmt::format("ffmpeg -v error -i '{}' '{}'", pack / "tone.wav", pack / name);
        // A failed assertion leaves only this function; the test that called it goes on, with the
        // failure noted.
        ASSERT_EQ(std::system(command.c_str()), 0);
        files::setRoot(pack.path);
    }

    // Lets the sound card play on for a while, so that all before is in the recording.
    static void letPlay(const SoundRecording& recording) {
        // Measured in recorded seconds, not by the test's clock, which stands still here.
        const double until = recording.recordedSeconds() + 0.3;
        ASSERT_TRUE(eventually([&] { return recording.recordedSeconds() > until; }));
    }

    TempFolder pack;
    double now = 1000;
    std::vector<std::string> missing;
    // The list of paths has no lock, so the test compares it before the music starts and
    // afterwards reads only this count.
    std::atomic<int> missingCount = 0;
};

TEST_F(AudioTest, SilentEffectsLastTheirTrueLength) {
    // The file is named in small letters; case makes no difference.
    const auto plain = audio::playEffect("TONE.wav");
    // Twice the pitch halves the length, so this one is over after 0.5 seconds.
    const auto high = audio::playEffect("tone.wav", {.pitch = 2});
    const auto looped = audio::playEffect("tone.wav", {.loop = true});
    const auto paused = audio::playEffect("tone.wav");
    const std::set ids{plain, high, looped, paused};
    EXPECT_TRUE(ids.size() == 4 && !ids.contains(0));
    audio::pauseEffect(paused);
    // Unloading must not cut off what is playing or paused.
    audio::unloadEffect("tone.wav");
    now += 0.9;
    EXPECT_TRUE(audio::isEffectPlaying(plain));
    EXPECT_FALSE(audio::isEffectPlaying(high));
    audio::resumeEffect(paused);
    // 1.1 seconds have passed in all: the plain tone is over, but the paused one has played only
    // 0.2 seconds.
    now += 0.2;
    EXPECT_FALSE(audio::isEffectPlaying(plain));
    EXPECT_TRUE(audio::isEffectPlaying(looped));
    audio::stopEffect(looped);
    EXPECT_FALSE(audio::isEffectPlaying(looped));
    EXPECT_TRUE(audio::isEffectPlaying(paused));
    // Playing after an unload loads the sound again.
    EXPECT_TRUE(audio::isEffectPlaying(audio::playEffect("tone.wav")));
}

TEST_F(AudioTest, PlayingMusicClearsAPauseAndResumingNeverRestarts) {
    audio::playMusic("tone.wav");
    audio::pauseMusic();
    // Longer than the tone, which must still have its full second left after the pause.
    now += 5;
    audio::resumeMusic();
    EXPECT_TRUE(audio::isMusicPlaying());
    audio::pauseMusic();
    audio::playMusic("tone.wav");
    EXPECT_TRUE(audio::isMusicPlaying());
    // The tone has run out, so pausing and resuming must not start it afresh.
    now += 1.1;
    audio::pauseMusic();
    audio::resumeMusic();
    EXPECT_FALSE(audio::isMusicPlaying());
}

TEST_F(AudioTest, AStreamIsHeldWithTheEffectsButKeepsItsOwnPause) {
    const auto stream = audio::Stream::openFile("tone.wav");
    now += 0.25;
    audio::pauseAllEffects();
    now += 5;
    // The stream is now held twice. Resuming the effects lifts one hold only, so neither wait of 5
    // seconds counts and the position is 0.25 + 0.25.
    stream->setPaused(true);
    audio::resumeAllEffects();
    now += 5;
    stream->setPaused(false);
    now += 0.25;
    EXPECT_NEAR(stream->position(), 0.5, 0.001);
}

TEST_F(AudioTest, MissingAndDamagedFilesAreSilentAndReported) {
    EXPECT_EQ(audio::playEffect("absent.m4a"), 0u);
    // Looping must not keep a sound without any length alive for ever.
    EXPECT_FALSE(audio::isEffectPlaying(audio::playEffect("damaged.m4a", {.loop = true})));
    EXPECT_THAT(missing, ElementsAre("absent.m4a", "damaged.m4a"));

    const SoundRecording recording;
    audio::playMusic("damaged.m4a", /*loop=*/true);
    EXPECT_TRUE(eventually([] { return !audio::isMusicPlaying(); }));
    // The damaged file is reported again for the music, after the two reports above.
    EXPECT_EQ(missingCount, 3);
}

TEST_F(AudioTest, EachFormatIsHeardWholeEvenWhenUnloadedMeanwhile) {
    writeTone("misnamed.m4a");  // a wave, whatever its name says
    convertTone("tone.m4a");
    convertTone("tone.mp3");
    for (const char* path : {"tone.wav", "tone.m4a", "tone.mp3", "misnamed.m4a"}) {
        const SoundRecording recording;
        const auto id = audio::playEffect(path);
        // Unloaded at once, and the tone must still be heard to its end.
        audio::unloadEffect(path);
        ASSERT_TRUE(eventually([&] { return !audio::isEffectPlaying(id); }));
        // The recording may lag behind the player, so it gets time to take in the end of the tone.
        letPlay(recording);
        EXPECT_NEAR(recording.audibleSeconds(), 1, 0.06) << path;
    }
}

TEST_F(AudioTest, StreamedMusicGoesRoundAndRound) {
    convertTone("tone.m4a");
    const SoundRecording recording;
    audio::playMusic("tone.m4a", /*loop=*/true);
    // More than three rounds of a one-second file, so starting over works repeatedly and not just
    // once.
    EXPECT_TRUE(eventually([&] { return recording.audibleSeconds() > 3.5; }));
}

TEST_F(AudioTest, PanGainAndVolumeReachAPlayingEffect) {
    const SoundRecording recording;
    const auto left = audio::playEffect("tone.wav", {.loop = true, .pan = -1});
    // Waits until the tone is heard, so that the first measurement is not taken from the silence
    // before it.
    ASSERT_TRUE(eventually([&] { return recording.audibleSeconds() > 0; }));
    const auto recentLevel = [&] {
        letPlay(recording);
        const auto samples = recording.samples();
        audio::StereoSum level;
        // The tone is equally loud throughout, so any stretch of this length can be compared with
        // any other.
        for (const audio::StereoSample sample : std::span(samples).last(2000)) {
            level.left += static_cast<float>(std::abs(sample.left));
            level.right += static_cast<float>(std::abs(sample.right));
        }
        return level;
    };
    const audio::StereoSum full = recentLevel();
    audio::setEffectsVolume(0.25f);
    EXPECT_NEAR(recentLevel().left / full.left, 0.25, 0.02);
    // Panned fully to the left, the effect leaves nothing on the right.
    EXPECT_EQ(full.right, 0);

    audio::stopEffect(left);
    audio::playEffect("tone.wav", {.loop = true, .pan = -1, .gain = 0.5f});
    // The volume set above holds for new effects too and multiplies with the gain: 0.25 * 0.5 =
    // 0.125.
    EXPECT_NEAR(recentLevel().left / full.left, 0.125, 0.02);
}

}  // namespace
