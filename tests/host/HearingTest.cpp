#include <fmt/format.h>
#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <mutex>
#include <random>
#include <thread>

#include "base/BuildPaths.h"
#include "base/Log.h"
#include "base/Singleton.h"
#include "engine/Files.h"
#include "engine/Stage.h"
#include "host/SpeechReports.h"
#include "host/desktop/DesktopHost.h"
#include "host/desktop/hearing/Reading.h"
#include "host/desktop/hearing/SoundFiles.h"
#include "host/desktop/hearing/Volume.h"
#include "host/desktop/speech/Synthesis.h"
#include "support/Eventually.h"
#include "support/TempFolder.h"
#include "support/WaveFile.h"

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::UnorderedElementsAre;

namespace {

constexpr int kTrigger = 110;
constexpr int kSilence = 40;
constexpr const char* kVoice = "NumberVoice/D_3.m4a";  // 0.58 s long

// A reading game's layer in miniature: it writes down each report, as "volume 150" and so on.
class Ear : public SpeechReportReceiver {
public:
    void processOnRecordVolume(int volume) override { note("volume", volume); }
    void processOnRecordScore(int score) override { note("score", score); }
    void processOnStopPlayAudio() override { note("stop", 0); }
    void processOnPlayVolume(int volume) override { note("play", volume); }

    std::vector<std::pair<std::string, int>> reports;
    std::vector<std::chrono::steady_clock::time_point> volumeTimes;
    bool allOnMainThread = true;

private:
    void note(const char* what, int value) {
        allOnMainThread &= std::this_thread::get_id() == mainThread;
        reports.emplace_back(what, value);
        if (what == std::string_view("volume"))
            volumeTimes.push_back(std::chrono::steady_clock::now());
    }

    std::thread::id mainThread = std::this_thread::get_id();
};

// A second of quiet on each side, as a child takes a breath before reading.
std::vector<std::int16_t> withQuietAround(std::vector<std::int16_t> samples, int sampleRate) {
    samples.insert(samples.begin(), sampleRate, 0);
    samples.insert(samples.end(), sampleRate, 0);
    return samples;
}

class Hearing : public testing::Test {
protected:
    Hearing() {
        resetSingletons();
        files::setRoot(buildpaths::contentDir());
        setSpeechReportFinder([this] { return &ear; });
    }
    ~Hearing() override { resetSingletons(); }

    std::string reading(const std::string& text) const {
        const int rate = speech::sampleRateOf("en");
        return folder.write(text + ".wav",
                            waveFile(withQuietAround(speech::synthesise(text, "en"), rate), rate));
    }

    std::string noise() const {
        std::mt19937 random(7);
        std::normal_distribution<float> hiss(0, 3000);
        std::vector<std::int16_t> samples(hearing::kMicrophoneRate);
        for (auto& sample : samples) sample = static_cast<std::int16_t>(hiss(random));
        return folder.write(
            "noise.wav",
            waveFile(withQuietAround(samples, hearing::kMicrophoneRate), hearing::kMicrophoneRate));
    }

    std::unique_ptr<DesktopHost> hostHearing(const std::string& file) const {
        auto host = std::make_unique<DesktopHost>(
            Options{.stateFolder = folder / "state", .microphoneFile = file});
        host->onSetupSpeechRecognition();
        return host;
    }

    // Runs the main thread until `condition` holds, for at most `seconds`.
    bool pumpUntil(const std::function<bool()>& condition, double seconds = 30) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            stage().step();
        }
        return true;
    }
    void pumpFor(double seconds) {
        pumpUntil([] { return false; }, seconds);
    }

    bool has(const std::string& what) const {
        return std::ranges::any_of(ear.reports,
                                   [&](const auto& report) { return report.first == what; });
    }

    std::vector<std::string> kinds() const {
        std::vector<std::string> runs;
        for (const auto& [what, value] : ear.reports) {
            if (runs.empty() || runs.back() != what) runs.push_back(what);
        }
        return runs;
    }

    // Listens as the game does: until the voice has fallen silent for 0.8 s.
    void listenToTheEnd(Host& host, const std::string& expected) {
        ear.reports.clear();
        host.onStartListening(kTrigger, kSilence, expected);
        host.onPauseListeningAndRecognition();
        host.onResumeListeningAndRecognition();
        ASSERT_TRUE(pumpUntil([&] { return has("volume"); })) << "the trigger was never reached";
        size_t quietSince = 0;
        ASSERT_TRUE(pumpUntil([&] {
            const int first = ear.reports.front().second;
            const auto [what, volume] = ear.reports.back();
            if (volume * volume / first > kSilence) quietSince = ear.reports.size();
            return ear.reports.size() >= quietSince + 16;  // 16 volumes of 50 ms
        }));
        host.onStopListeningAndRecognition();
    }

    // The score of a reading of the file against the text; -1 for none.
    int scoreOf(const std::string& file, const std::string& expected) {
        const auto host = hostHearing(file);
        listenToTheEnd(*host, expected);
        if (HasFatalFailure()) return -1;
        const auto stopped = std::chrono::steady_clock::now();
        const bool scored = pumpUntil([&] { return has("score"); });
        scoringTime = std::chrono::steady_clock::now() - stopped;
        pumpFor(0.3);
        EXPECT_THAT(kinds(), ElementsAre("volume", "score")) << expected;
        EXPECT_TRUE(ear.allOnMainThread);
        const int score = scored ? ear.reports.back().second : -1;
        ear.reports.clear();
        return score;
    }

    TempFolder folder;
    Ear ear;
    std::chrono::duration<double, std::milli> scoringTime{};
};

TEST(Reading, TheScoreIsTheWeightOfWordsHeardInOrder) {
    using hearing::readingScore;
    using hearing::wordsOf;
    EXPECT_THAT(wordsOf("The cat's  mat,\r\n\"THE\" end-2 '"),
                ElementsAre("the", "cat's", "mat", "the", "end", "2"));
    const std::tuple<const char*, const char*, int> cases[] = {
        {"the cat sat on the mat", "the cat sat on the mat", 100},
        {"the cat sat on the mat", "the cat sat on mat", 93},
        {"the cat sat on the mat", "the cat said on in hat", 33},
        {"the cat sat on the mat", "mat on sat cat", 26},
        {"the sun is up", "the bus is red", 0},          // little words alone carry nothing
        {"i can see a big red bus", "i can see a", 25},  // nor lift the others to a pass
        {"the big dog ran to the red box", "the dog to the", 20},
        {"i am a cat", "i am a dog", 0},
        {"i am", "i am", 100},
        {"hat", "the cat sat on the hat", 26},  // a sentence read for a word
        {"cat", "cat", 100},
        {"cat", "to on cup", 0},
        {"cat", "", 0},
    };
    for (const auto& [expected, heard, score] : cases) {
        EXPECT_EQ(readingScore(wordsOf(expected), wordsOf(heard)), score) << heard;
    }
    EXPECT_TRUE(hearing::isLittleWord("the"));
    EXPECT_FALSE(hearing::isLittleWord("sun"));
    EXPECT_EQ(hearing::speechScore(0.05), 0);
    EXPECT_EQ(hearing::speechScore(0.3), 100);
}

TEST(Reading, NearWordsAreThoseOfOneSoundChangedAddedOrLeftOut) {
    const std::string dictionary =
        "cat K AE T\nhat HH AE T\nkat K AE T\ncats K AE T S\nat AE T\ncut K AH T\n"
        "cart K AA R T\nact AE K T\nthe DH AH\nthe(2) DH IY\nthee DH IY\nd.c. D IY S IY\n";
    EXPECT_THAT(hearing::pronunciationsOf(dictionary, {"the"}), ElementsAre("DH AH", "DH IY"));
    const auto near =
        hearing::wordsNear(dictionary, hearing::pronunciationsOf(dictionary, {"cat"}));
    EXPECT_THAT(near.oneSoundAway, ElementsAre("at", "cats", "cut", "hat"));
    EXPECT_THAT(near.sameSounding, ElementsAre("cat", "kat"));
    EXPECT_THAT(hearing::carryingWords({"the", "sun", "is", "up"}), ElementsAre("sun", "up"));
    EXPECT_THAT(hearing::carryingWords({"i", "am"}), ElementsAre("i", "am"));
}

TEST(Reading, VolumesRiseFourStepsADecibel) {
    const auto tone = [](double amplitude) {
        std::vector<std::int16_t> samples(hearing::kMicrophoneBlock);
        for (size_t i = 0; i < samples.size(); ++i) {
            samples[i] = static_cast<std::int16_t>(amplitude * (i % 2 ? 1 : -1));
        }
        return hearing::volumeOf(samples);
    };
    EXPECT_EQ(tone(32767), 239);  // a hair below full scale
    EXPECT_EQ(tone(328), 80);     // -40 dBFS
    EXPECT_EQ(tone(20), 0);
    EXPECT_EQ(hearing::volumeOf({}), 0);
}

TEST_F(Hearing, SoundsAreFoundInThePackOrUnderTheExternalRootAlone) {
    const TempFolder outside;
    const std::string root = outside / "sdcard";
    const std::string reading = outside.write("sdcard/Games/ReadingBird/sound/cat.wav", "RIFF");
    std::filesystem::create_symlink(outside.write("secret.wav", "RIFF"), root + "/link.wav");
    const std::pair<std::string, bool> cases[] = {
        {kVoice, true},
        {"localized/../NumberVoice/D_3.m4a", true},
        {"../../../etc/passwd", false},
        {reading, true},
        {root + "/Games/ReadingBird/sound/../../../secret.wav", false},
        {outside / "secret.wav", false},
        {root + "/link.wav", false},
        {root, false},
        {"/etc/passwd", false},
    };
    for (const auto& [path, isFound] : cases) {
        EXPECT_EQ(!hearing::findPlayableSound(path, root).empty(), isFound) << path;
    }
    EXPECT_TRUE(hearing::findPlayableSound(reading, "").empty()) << "no external storage";
}

TEST_F(Hearing, RightReadingsPassAndWrongOnesAndNoiseFail) {
    double longestGap = 0;
    const std::tuple<std::string, std::string, bool> cases[] = {
        {reading("cat"), "cat", true},
        {reading("fish"), "Fish!\r", true},
        {reading("dog"), "dog", true},
        {reading("The cat sat on the mat."), "The cat sat on the mat.", true},
        {reading("I can see a big red bus."), "I can see a big red bus.", true},
        {reading("We like to play in the sun."), "The cat sat on the mat.", false},
        {reading("fish"), "cat", false},
        {reading("moon"), "dog", false},
        {reading("The cat sat on the mat."), "hat", false},
        {reading("hat"), "cat", false},
        {reading("The bus is red"), "The sun is up.", false},
        {noise(), "The cat sat on the mat.", false},
    };
    for (const auto& [file, expected, passes] : cases) {
        ear.volumeTimes.clear();
        const int score = scoreOf(file, expected);
        for (size_t i = 1; i < ear.volumeTimes.size(); ++i) {
            const std::chrono::duration<double> gap = ear.volumeTimes[i] - ear.volumeTimes[i - 1];
            longestGap = std::max(longestGap, gap.count());
        }
        fmt::print("{} read as {}: {}, scored {:.0f} ms after the stop\n",
                   std::filesystem::path(file).stem().string(), expected, score,
                   scoringTime.count());
        EXPECT_EQ(score >= hearing::kPassingScore, passes) << file << " read as " << expected;
    }
    fmt::print("the longest time between two volumes: {:.0f} ms\n", longestGap * 1000);
    EXPECT_LT(longestGap, 0.25);  // 50 ms apart when sent; a busy main thread takes them late
}

TEST_F(Hearing, ATextWithoutKnownWordsIsJudgedOnSpeechAlone) {
    EXPECT_EQ(scoreOf(reading("zorblat"), "zzkq"), 100);
    EXPECT_EQ(scoreOf(reading("cat"), ""), 100);
}

TEST_F(Hearing, SilenceAndPausesSendNothing) {
    const auto host = hostHearing(reading("The cat sat on the mat."));
    host->onStartListening(kTrigger, kSilence, "The cat sat on the mat.");
    host->onPauseListeningAndRecognition();
    pumpFor(1);
    host->onResumeListeningAndRecognition();
    ASSERT_TRUE(pumpUntil([&] { return has("volume"); }));
    host->onPauseListeningAndRecognition();
    stage().step();  // what came before the pause
    ear.reports.clear();
    pumpFor(2.5);
    EXPECT_THAT(ear.reports, IsEmpty()) << "paused";

    const auto silent = hostHearing("");
    silent->onStartListening(kTrigger, kSilence, "cat");
    silent->onResumeListeningAndRecognition();
    pumpFor(1);
    silent->onStopListeningAndRecognition();
    pumpFor(1);
    EXPECT_THAT(ear.reports, IsEmpty()) << "without a microphone";
}

TEST_F(Hearing, EachPlaybackReportsVolumesAndOneStopInItsTime) {
    const auto host = hostHearing(reading("cat"));
    const auto play = [&](const std::function<void()>& start) {
        ear.reports.clear();
        const auto began = std::chrono::steady_clock::now();
        start();
        EXPECT_TRUE(pumpUntil([&] { return has("stop"); }));
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
        pumpFor(0.3);
        const auto runs = kinds();
        EXPECT_EQ(std::ranges::count(runs, "stop"), 1);
        EXPECT_EQ(runs.back(), "stop");
        return std::pair(took.count(), ear.reports.size() - 1);
    };

    const auto [seconds, volumes] = play([&] { host->playAudio(kVoice); });
    // The voice lasts 0.58 s: its stop comes no sooner than the sound can be heard through (less
    // the player's buffer), and on a busy machine, where tests run side by side, well after.
    EXPECT_GT(seconds, 0.43);
    EXPECT_LT(seconds, 1.5);
    EXPECT_GE(volumes, 6u);
    EXPECT_EQ(play([&] { host->playAudio("Nothing/here.m4a"); }).second, 0u);
    EXPECT_EQ(play([&] { host->playAudio("/etc/passwd"); }).second, 0u);
    EXPECT_EQ(play([&] { host->playPCMAudio(); }).second, 0u) << "nothing was recorded yet";

    listenToTheEnd(*host, "cat");
    ASSERT_TRUE(pumpUntil([&] { return has("score"); }));
    const auto [recorded, recordedVolumes] = play([&] { host->playPCMAudio(); });
    EXPECT_GT(recorded, 0.8);
    EXPECT_GT(recordedVolumes, 10u);
    EXPECT_TRUE(ear.allOnMainThread);
}

TEST_F(Hearing, ASoundThatIsThereButCannotBeDecodedIsSaidToBeSo) {
    std::vector<std::string> warnings;
    setLogSink([&](LogLevel level, const std::string& message) {
        if (level != LogLevel::Info) warnings.push_back(message);
    });
    folder.write("Broken/cat.m4a", "not a sound");
    files::overlay(folder.path);
    const auto host = hostHearing("");
    host->playAudio("Broken/cat.m4a");
    host->playAudio("Broken/dog.m4a");
    EXPECT_TRUE(pumpUntil([&] { return warnings.size() >= 2 && has("stop"); }));
    setLogSink(nullptr);
    EXPECT_THAT(warnings,
                ElementsAre(HasSubstr("\"Broken/cat.m4a\": it is not a sound that can be"),
                            HasSubstr("\"Broken/dog.m4a\": no such file")));
}

// A damaged header can claim a rate of 1 Hz, whose every sample would be thousands at the hearing's
// rate, or a file can last longer than anything a game plays: the microphone's stand-in and a
// playback refuse it with a line, and the game hears silence and its stop.
TEST_F(Hearing, ASoundOfARateOrLengthThatCannotBeUsedIsRefusedWithALine) {
    struct Case {
        const char* name;
        int rate;
        int samples;
        const char* cause;
    };
    for (const auto& [name, rate, samples, cause] :
         {Case{"Claims/one-hertz.wav", 1, 9000, "its rate of 1 Hz lies outside 4000 to 384000 Hz"},
          Case{"Claims/long.wav", 4000, 4000 * 601, "it lasts longer than 600 s"}}) {
        SCOPED_TRACE(name);
        std::vector<std::string> warnings;
        std::mutex lock;
        setLogSink([&](LogLevel level, const std::string& message) {
            const std::lock_guard guard(lock);
            if (level != LogLevel::Info) warnings.push_back(message);
        });
        const std::string file =
            folder.write(name, waveFile(std::vector<std::int16_t>(samples, 9000), rate));
        files::overlay(folder.path);
        const auto host = hostHearing(file);
        ear.reports.clear();
        host->playAudio(name);
        EXPECT_TRUE(pumpUntil([&] {
            const std::lock_guard guard(lock);
            return warnings.size() >= 2 && has("stop");
        }));
        host->onStartListening(kTrigger, kSilence, "cat");
        host->onResumeListeningAndRecognition();
        pumpFor(0.3);
        setLogSink(nullptr);
        EXPECT_THAT(warnings,
                    UnorderedElementsAre(HasSubstr(fmt::format("\"{}\": {}", name, cause)),
                                         AllOf(HasSubstr("microphone"), HasSubstr(cause))));
        EXPECT_THAT(kinds(), ElementsAre("stop"));
    }
}

// A stand-in that never gives its sound, such as a pipe that nobody writes to, holds nothing up.
TEST_F(Hearing, ASlowStandInHoldsNeitherTheGameNorTheEnd) {
    const std::string pipe = folder / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const auto began = std::chrono::steady_clock::now();
    {
        const auto host = hostHearing(pipe);
        host->onStartListening(kTrigger, kSilence, "cat");
        host->onResumeListeningAndRecognition();
        pumpFor(0.3);
        host->onStopListeningAndRecognition();
        host->onCleanUpSpeechRecognition();
        host->onSetupSpeechRecognition();
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
    EXPECT_LT(took.count(), 1.5);
    EXPECT_THAT(ear.reports, IsEmpty());
    close(open(pipe.c_str(), O_WRONLY));  // lets the stand-ins' threads end
}

TEST_F(Hearing, NothingIsReportedOnceCleanUpHasReturned) {
    const auto host = hostHearing(reading("The cat sat on the mat."));
    host->onStartListening(kTrigger, kSilence, "The cat sat on the mat.");
    host->onResumeListeningAndRecognition();
    ASSERT_TRUE(pumpUntil([&] { return has("volume"); }));
    host->playAudio(kVoice);
    host->onStopListeningAndRecognition();
    host->onCleanUpSpeechRecognition();
    ear.reports.clear();
    pumpFor(2);
    EXPECT_THAT(ear.reports, IsEmpty());
}

}  // namespace
