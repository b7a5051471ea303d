/*
 * Checks the reading of subtitles, whole video lessons and the toolkit's separate video players.
 * The lesson tests drive a rig and judge by what is on screen, what its journal holds or what can
 * be heard, while the Players tests put a player on an empty screen with sign language switched
 * on. Time passes through the rig's waits, so an expectation holds for the moment that the waits
 * before it add up to.
 */
#include "engine/Window.h"
#include "support/Eventually.h"
#include "support/SoundRecording.h"
#include "support/TempFolder.h"
#include "toolkit/CompletePopup.h"
#include "toolkit/EmptyScreen.h"
#include "toolkit/video/BonusVideoPlayer.h"
#include "toolkit/video/GameVideoScene.h"
#include "toolkit/video/SignLanguageVideoPlayer.h"
#include "toolkit/video/Subtitle.h"
#include "toolkit/video/TutorialVideoPlayer.h"

namespace {

using testing::ElementsAre;

constexpr char kLesson[] = "count_to_five.mp4";
constexpr char kClip[] = "common/temp_video_short.mp4";

// The first cue loses its tab, trailing space and carriage return, and its second line More is
// dropped. The block whose arrow has no times yields no cue at all, while the last one, which ends
// right after its times, stays as a cue with empty text.
TEST(Subtitles, CuesAreATimeLineAndTheLineAfterIt) {
    const auto cues =
        Subtitle::parse("a.srt",
                        "1\r\n 00:01:02,500 --> 01:00:00,000\r\n\tOne \r\nMore\r\n\r\n"
                        "2\n-->\nLost\n\n"
                        "3\n00:00:01,000 --> 00:00:02,000");
    EXPECT_THAT(cues, ElementsAre(SubtitleStruct{62.5f, 3600, "One"}, SubtitleStruct{1, 2, ""}));
}

// The last part's digits are a count of milliseconds, as the format writes three of them: a
// shorter code only shows its cue at another moment.
TEST(Subtitles, ATimeCodesLastPartCountsMilliseconds) {
    // Seconds and fraction are read as one number once the comma is gone: 02,500 is 2500 ms, which
    // with one minute gives 62.5, but 01,5 is 15 ms and a bare 01 is 1 ms. A negative entry marks
    // a code with fewer than three parts, for which any negative result will do.
    const std::pair<const char*, Seconds> codes[] = {
        {"00:01:02,500", 62.5f}, {"01:00:00,000", 3600}, {"00:00:01,5", 0.015f},
        {"00:00:01", 0.001f},    {"00:01", -1},          {"", -1}};
    for (const auto& [code, seconds] : codes) {
        const Seconds read = Subtitle::getSecondFromTimeCode(code);
        if (seconds < 0) {
            EXPECT_LT(read, 0) << code;
        } else {
            EXPECT_FLOAT_EQ(read, seconds) << code;
        }
    }
}

TEST(VideoLesson, ShowsMovingPicturesAndSubtitlesAndThenCompletes) {
    Rig rig({.files = {{"count_to_five.srt", "00:00:01,000 --> 00:00:02,000\nHello\n"}}});
    rig.start("Video", 0, kLesson);
    const Screenshot first = rig.screenshot();
    EXPECT_FALSE(findText("Hello"));
    // Lands at about 1.5 seconds, inside the cue's span from 1 to 2; the further 5 seconds go well
    // past its end.
    rig.wait(1.5f);
    EXPECT_TRUE(findText("Hello"));
    rig.wait(5);
    EXPECT_FALSE(findText("Hello"));
    EXPECT_TRUE(rig.screenshot().pixels != first.pixels);
    EXPECT_EQ(rig.journal().hostCalls("playVideoPlayer").size(), 1u);

    rig.play();
    EXPECT_THAT(rig.journal().answerLines(),
                ElementsAre("game_Peek_Answer(Video, count_to_five.mp4, video-middle, video-end)",
                            "game_Peek_Answer(Video, count_to_five.mp4, video-end, video-end)"));
}

TEST(VideoLesson, IsHeard) {
    Rig rig;
    rig.launch("Video", 0, kLesson);
    rig.waitFor<GameVideoScene>();
    // Recording starts once the video scene is up, so nothing heard during the launch counts
    // towards the second of sound.
    const SoundRecording recording;
    rig.waitForGame();
    EXPECT_TRUE(eventually([&] { return recording.audibleSeconds() > 1; }));
}

// The two waits enclose an end about three seconds after the start: leaving at 2.9 keeps the popup
// away for good, while 3.1 is enough for it to appear.
TEST(VideoLesson, ThatIsMissingStillEndsUnlessItIsLeftFirst) {
    Rig rig({.hidden = {"nowhere"}});
    rig.start("Video", 0, "nowhere");
    rig.wait(2.9f);
    rig.back();
    rig.wait(3);
    EXPECT_FALSE(CompletePopup::isUp());
    EXPECT_EQ(rig.journal().answerLines().size(), 1u);

    rig.start("Video", 0, "nowhere");
    rig.wait(3.1f);
    EXPECT_TRUE(CompletePopup::isUp());
}

TEST(VideoLesson, OnAMemoryCardIsPlayedWithoutAskingTheHost) {
    const TempFolder folder;
    std::filesystem::create_directory_symlink(buildpaths::contentDir(), folder / "sdcard");
    Rig rig({.data = folder / "sdcard"});
    rig.start("Video", 0, kLesson);
    EXPECT_TRUE(rig.waitFor<VideoView>().isPlaying());
    EXPECT_THAT(rig.journal().hostCalls("getResourceUri"), testing::IsEmpty());
}

struct Players : EmptyScreen {
    Players() : EmptyScreen({.signLanguage = true}) {}
};

TEST_F(Players, ATutorialBlocksTouchesUntilItHasFaded) {
    int touches = 0;
    int ends = 0;
    screen->listen({.began = [&](const Touch&) { return ++touches > 0; }});
    auto* tutorial = screen->add(create<TutorialVideoPlayer>());
    tutorial->playVideo(kClip);
    tutorial->onVideoComplete = [&] { ++ends; };
    // Touches stay blocked 2.8 seconds after the video's length and pass at 3.1, by which time the
    // callback has run once.
    rig.wait(find<VideoView>()->duration() + 2.8f);
    rig.tap({100, 100});
    EXPECT_EQ(std::pair(touches, ends), std::pair(0, 0));
    rig.wait(0.3f);
    rig.tap({100, 100});
    EXPECT_EQ(std::pair(touches, ends), std::pair(1, 1));
}

TEST_F(Players, AVideoThatHasEndedFadesAway) {
    auto* tutorial = screen->add(create<TutorialVideoPlayer>());
    tutorial->playVideo(kClip);
    const auto blueInTheMiddle = [&] {
        const Screenshot shot = rig.screenshot();
        return int(shot.at(shot.width / 2, shot.height / 4).b);
    };
    rig.wait(find<VideoView>()->duration());
    const int atTheEnd = blueInTheMiddle();
    // Ensures that the fade can be told apart: from a blue above 100, half is at least 50 lower,
    // far beyond the tolerance of 10.
    ASSERT_GT(atTheEnd, 100);
    rig.wait(1.5f);
    EXPECT_NEAR(blueInTheMiddle(), atTheEnd / 2, 10);
}

TEST_F(Players, ASignClipReplacesTheLastWithoutItsCallback) {
    std::string ended;
    SignLanguageVideoPlayer::playVideoIfSignLanguageMode(screen, kClip, [&] { ended += "a"; });
    SignLanguageVideoPlayer::playVideoIfSignLanguageMode(screen, kClip, [&] { ended += "b"; });
    EXPECT_EQ(findAll<VideoView>().size(), 1u);
    rig.wait(5);
    SignLanguageVideoPlayer::playVideoIfSignLanguageMode(screen, "nowhere", [&] { ended += "c"; });
    rig.wait(0.1f);
    // The first callback is dropped with its clip, the second runs at the end of its own, and a
    // missing clip calls back almost at once.
    EXPECT_EQ(ended, "bc");
    EXPECT_TRUE(screen->children().empty());
}

TEST_F(Players, AMissingBonusVideoGivesWayToThePlaceholder) {
    auto* bonus = screen->add(create<zavedorovu::BonusVideoPlayer>());
    bonus->onCompleted = [](Node& player) { player.removeFromParent(); };
    bonus->fileName.update(kClip);
    EXPECT_EQ(find<VideoView>()->source(), kClip);
    bonus->fileName.update("nowhere.m4v");
    // The missing name is replaced by the placeholder by the time play returns. The player removes
    // itself in onCompleted, so an empty screen means that the placeholder has ended.
    bonus->play();
    EXPECT_EQ(find<VideoView>()->source(), bonus->kPlaceholder);
    rig.waitUntil([&] { return screen->children().empty(); }, "the placeholder to end");
}

}  // namespace
