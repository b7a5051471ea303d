/*
 * Plays a short film made with ffmpeg and checks what is shown and when the end is reported. The
 * stage is stepped by hand, so film time follows the frames that are played and not the clock. A
 * finished film and a source that cannot be played both end in the same event, which goes into the
 * diary.
 */
#include <fmt/format.h>

#include "engine/DrawingFixture.h"
#include "engine/VideoView.h"

class VideoTest : public DrawingFixture {
protected:
    // Red for a second, then blue for a second. Its width is no whole number of pixel blocks.
    std::string addFilm(const std::string& name) {
        const auto command = fmt::format(
            "ffmpeg -v error -filter_complex 'color=red:68x48:d=1[a];color=blue:68x48:d=1[b];"
            "[a][b]concat' -pix_fmt yuv420p '{}'",
            pack / name);
        EXPECT_EQ(std::system(command.c_str()), 0);
        files::overlay(pack.path);
        return name;
    }

    VideoView* start(const std::string& source) {
        auto* view = scene->add(create<VideoView>(), {.at = {100, 100}, .size = {100, 100}});
        view->setListener([this](VideoEvent event) {
            if (event == VideoEvent::Completed) diary.push_back("completed");
        });
        view->setSource(source);
        view->play();
        return view;
    }
};

TEST_F(VideoTest, LastsItsLengthWithoutAWindow) {
    VideoView* view = start("file://" + pack / addFilm("film.mp4"));
    play(1);
    view->pauseVideo();
    play(5);
    view->resumeVideo();
    // Only 1 + 0.9 of the film's 2 seconds have been played by then, as the 5 seconds of pause do
    // not count.
    play(0.9f);
    EXPECT_EQ(read(), Diary{});
    play(5);
    EXPECT_EQ(read(), Diary{"completed"});
}

TEST_F(VideoTest, ShowsTheFrameThatIsDueAboveLaterNodes) {
    start(addFilm("film.mp4"));
    fill(scene, Color::Green);
    // The view reaches from 50 to 150 across, so 148 lies just inside it and 40 outside, where the
    // green shows.
    expectPixels({{{100, 100}, Color::Red}, {{148, 100}, Color::Red}, {{40, 100}, Color::Green}});
    play(1.5f);
    expectPixels({{{100, 100}, Color::Blue}});
}

TEST_F(VideoTest, FramesThatDoNotWaitForItStillComeToShowWhatIsDue) {
    start(addFilm("film.mp4"));
    drawUntilAllIsDecoded();
    play(1.5f);
    drawUntilAllIsDecoded();
    // A screenshot would wait, but it finds nothing left to do.
    expectPixels({{{100, 100}, Color::Blue}});
    EXPECT_FALSE(window().draw().drawn);
}

TEST_F(VideoTest, WhatCannotBePlayedIsReportedAndCompletes) {
    const Diary sources{"none.mp4", addFile("bad.mp4", "no film")};
    const int firstIndex = start(sources[0])->index();
    EXPECT_NE(start(sources[1])->index(), firstIndex);
    play(0.1f);
    // With round brackets this is two entries of the same text, one for each source.
    EXPECT_EQ(read(), Diary(2, "completed"));
    EXPECT_EQ(missing, sources);
}
