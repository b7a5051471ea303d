/*
 * Drives the scripted host through recording and playback calls and checks which reports reach a
 * receiver in the scene, in what order and how far apart in time. A test scripts the child's turns
 * in host().child, calls the host as a game would, lets the rig's clock run and then looks at what
 * the ear wrote down. Reading through heard() empties the ear, so an expectation covers the
 * stretch since the one before.
 */
#include <gmock/gmock.h>

#include <thread>

#include "support/TimingProbe.h"
#include "toolkit/EmptyScreen.h"
#include "toolkit/SpeechLayer.h"

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

constexpr const char* kVoice = "NumberVoice/D_3.m4a";  // 0.58 s long

// A reading game's layer in miniature: it writes down each report, as "volume 150" and so on.
class Ear : public Node, public SpeechReportReceiver {
public:
    // Microphone volumes are written as "volume" and those of a playback as "play", so the two can
    // be told apart. A stop has no value and gets a 0, hence the "stop 0" that the tests look for.
    void processOnRecordVolume(int volume) override { note("volume", volume); }
    void processOnRecordScore(int score) override { note("score", score); }
    void processOnStopPlayAudio() override { note("stop", 0); }
    void processOnPlayVolume(int volume) override { note("play", volume); }

    std::vector<std::string> reports;
    bool allOnMainThread = true;
    std::function<void()> then;  // after each report

private:
    void note(const char* what, int value) {
        // Once false, the flag stays false: one report from another thread spoils it, however many
        // right ones follow.
        allOnMainThread &= std::this_thread::get_id() == mainThread;
        reports.push_back(fmt::format("{} {}", what, value));
        if (then) then();
    }

    std::thread::id mainThread = std::this_thread::get_id();
};

// The ear sits one level down, where the launcher's touch logger puts a game.
struct SpeechReports : EmptyScreen {
    SpeechReports() : EmptyScreen({.hidden = {"nothing.m4a", "/etc/passwd"}}) {
        screen->add(create<Node>())->add(ear);
        ear->setTag(kSpeechLayerTag);
    }

    // The reports since the last call, without the runs of equal volumes, as "volume 150 ...".
    std::vector<std::string> heard() {
        std::vector<std::string> runs;
        for (const std::string& report : std::exchange(ear->reports, {})) {
            // Compares with the last kept entry alone: 150, 150, 20 becomes 150, 20, while 150,
            // 20, 150 stays three entries.
            if (runs.empty() || runs.back() != report) runs.push_back(report);
        }
        return runs;
    }

    Host& host() { return rig.host(); }

    Ref<Ear> ear = create<Ear>();
};

TEST_F(SpeechReports, TheScriptedChildReadsWellThenBadlyThenNotAtAll) {
    // Two turns for three recordings: the loop uses them up in order, and the last recording finds
    // a child with nothing to say.
    rig.host().child = {ChildTurn::reading(1, 80), ChildTurn::reading(0.5, 10)};
    for (const int score : {80, 10}) {
        host().onStartListening(110, 40, "the cat");
        host().onPauseListeningAndRecognition();
        rig.wait(1);
        EXPECT_THAT(heard(), IsEmpty()) << "paused";
        host().onResumeListeningAndRecognition();
        rig.wait(2);
        // Two seconds outlast both readings, of 1 s and 0.5 s, so the loud run has given way to
        // the quiet one by now.
        EXPECT_THAT(heard(), ElementsAre("volume 150", "volume 20"));
        host().onStopListeningAndRecognition();
        rig.wait(1);
        EXPECT_THAT(heard(), ElementsAre(fmt::format("score {}", score)));
    }

    host().onStartListening(110, 40, "");
    host().onResumeListeningAndRecognition();
    rig.wait(3);
    host().onStopListeningAndRecognition();
    rig.wait(1);
    EXPECT_THAT(heard(), IsEmpty()) << "a silent child has no score";
    EXPECT_TRUE(ear->allOnMainThread);
}

TEST_F(SpeechReports, VolumesComeEveryFiftyToAHundredMilliseconds) {
    rig.host().child = {ChildTurn::reading(1, 80)};
    host().onStartListening(110, 40, "cat");
    host().onResumeListeningAndRecognition();
    std::vector<double> times;
    for (int frame = 0; frame < 120; ++frame) {
        const size_t before = ear->reports.size();
        rig.step();
        if (ear->reports.size() > before) times.push_back(rig.now());
    }
    // Asserts rather than expects, since with fewer than two times the loop below would compare
    // nothing and pass.
    ASSERT_GT(times.size(), 10u);
    for (size_t i = 1; i < times.size(); ++i) {
        EXPECT_GE(times[i] - times[i - 1], 0.049);
        EXPECT_LE(times[i] - times[i - 1], 0.1);
    }
}

TEST_F(SpeechReports, EachPlaybackReportsItsVolumeAndStopsOnce) {
    const auto stopsAfter = [&](const std::function<void()>& play) {
        play();
        const double start = rig.now();
        // Looks at the last report, which works because heard() below empties the ear after a
        // playback: an old stop left there would end the next wait at once.
        rig.waitUntil([&] { return !ear->reports.empty() && ear->reports.back() == "stop 0"; },
                      "the playback's end");
        const double seconds = rig.now() - start;
        rig.wait(1);
        const auto reports = heard();
        EXPECT_EQ(std::ranges::count(reports, "stop 0"), 1);
        EXPECT_EQ(reports.back(), "stop 0");
        // Leaves the stop out of the count. Since heard() merges equal neighbours, this counts
        // changes of volume, not raw reports.
        return std::pair(seconds, reports.size() - 1);
    };

    const auto [voiceSeconds, voiceVolumes] = stopsAfter([&] { host().playAudio(kVoice); });
    EXPECT_NEAR(voiceSeconds, 0.58, 0.05);
    EXPECT_GT(voiceVolumes, 1u);

    EXPECT_EQ(stopsAfter([&] { host().playAudio("nothing.m4a"); }).second, 0u);
    EXPECT_EQ(stopsAfter([&] { host().playAudio("/etc/passwd"); }).second, 0u);
    EXPECT_EQ(stopsAfter([&] { host().playPCMAudio(); }).second, 0u) << "nothing was recorded";

    rig.host().child = {ChildTurn::reading(1, 80)};
    host().onStartListening(110, 40, "cat");
    host().onResumeListeningAndRecognition();
    rig.wait(2);
    host().onStopListeningAndRecognition();
    rig.wait(1);
    heard();
    // The recording ran for 2 s, and its playback is expected to be shorter by the child's delay.
    EXPECT_NEAR(stopsAfter([&] { host().playPCMAudio(); }).first, 2 - RecordingHost::kChildDelay,
                0.05);
}

// A report comes within a frame, and what it starts counts from that frame's moment.
TEST_F(SpeechReports, WhatAReportStartsCountsFromItsFrame) {
    const std::pair<const char*, std::function<void()>> reports[] = {
        {"a volume", [] { SpeechRecognition::onRecordVolume(RecordingHost::kReadingVolume); }},
        {"the end of a playback", [] { PlayAudio::onStop(); }},
    };
    for (const auto& [name, report] : reports) {
        // Turns the rig's time into a frame number. Rounding keeps a time that falls just short of
        // a whole frame from counting as the frame before.
        TimingProbe probe([this] { return int(std::lround(rig.now() / Stage::kFrameTime)); });
        ear->then = [&] {
            if (!probe.hasStarted()) probe.start(*ear);
        };
        report();
        rig.wait(1);
        EXPECT_EQ(probe.frames(), TimingProbe::kExpected) << name;
        // The callback refers to this round's probe, which dies at the closing brace, so the
        // callback has to go first.
        ear->then = nullptr;
    }
}

TEST_F(SpeechReports, CleaningUpSilencesEverythingAtOnce) {
    rig.host().child = {ChildTurn::reading(5, 80)};
    host().onStartListening(110, 40, "cat");
    host().onResumeListeningAndRecognition();
    rig.wait(1);
    host().playAudio(kVoice);
    host().onStopListeningAndRecognition();
    // The voice has about 0.48 s left to play here, so its volumes and its stop would fall into
    // the two seconds below if the clean-up did not end it.
    rig.wait(0.1);
    ear->reports.clear();
    host().onCleanUpSpeechRecognition();
    rig.wait(2);
    EXPECT_THAT(ear->reports, IsEmpty());
}

TEST_F(SpeechReports, NobodyHearsThemOnceTheLayerHasGone) {
    rig.host().child = {ChildTurn::reading(1, 80)};
    host().onStartListening(110, 40, "cat");
    host().onResumeListeningAndRecognition();
    rig.wait(0.6);
    // Covers the ear's scene in mid-recording. The stop then comes while it is covered, and the
    // wait after the pop shows that the score isn't handed over late.
    stage().push(create<Scene>());
    rig.settle();
    rig.wait(2);
    host().onStopListeningAndRecognition();
    rig.wait(1);
    stage().pop();
    rig.settle();
    rig.wait(1);
    const auto reports = heard();
    EXPECT_THAT(reports, Each(StartsWith("volume"))) << "only those from before";
}

TEST_F(SpeechReports, TheCallsAreJournaled) {
    host().onSetupSpeechRecognition();
    host().onStartListening(90, 40, "");
    host().onPauseListeningAndRecognition();
    host().onResumeListeningAndRecognition();
    host().onStopListeningAndRecognition();
    host().playAudio(kVoice);
    host().playPCMAudio();
    EXPECT_EQ(host().getExternalStorageDirectory(), "");
    host().onCleanUpSpeechRecognition();
    std::vector<std::string> calls;
    for (const auto& entry : rig.journal().ofKind("host")) {
        // Method name and JSON arguments run together, so one string compares both, and the list
        // compares the order of the calls.
        calls.push_back(entry["method"].asString() + toLine(entry["args"]));
    }
    EXPECT_THAT(
        calls, ElementsAre("onSetupSpeechRecognition[]", R"(onStartListening[90,40,""])",
                           "onPauseListeningAndRecognition[]", "onResumeListeningAndRecognition[]",
                           "onStopListeningAndRecognition[]", R"(playAudio["NumberVoice/D_3.m4a"])",
                           "playPCMAudio[]", "getExternalStorageDirectory[]",
                           "onCleanUpSpeechRecognition[]"));
}

}  // namespace
