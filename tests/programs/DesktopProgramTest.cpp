/*
 * Starts the built app as a separate process, on an X server of the test's own where a window is
 * needed, and judges it from outside: by its exit status, its output, its event log and its
 * progress file. Each test has its own `home` as the app's data folder, so two runs within a test
 * share their state while tests do not. Clicks are repeated until the log shows their effect, and
 * stored progress is read back through the store code that is linked into the test.
 */
#include <gmock/gmock.h>
#include <json/reader.h>

#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <optional>

#include "base/BuildPaths.h"
#include "base/MavoUtil.h"
#include "engine/Store.h"
#include "engine/storage/Database.h"
#include "programs/VirtualDisplay.h"
#include "support/Eventually.h"

using testing::HasSubstr;
using Words = Process::Words;

namespace {

constexpr const char* kWindowTitle = "TarsaSchool";
constexpr const char* kTapRecord = "touchEvent_Begin_End";

class DesktopProgram : public testing::Test {
protected:
    // With the default environment the app finds no display, even when the tests themselves run on
    // a desktop.
    Process start(Words options, Words environment = {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY"}) {
        options.insert(options.begin(), buildpaths::programDir() + "/tarsaschool");
        // Added at the end because `env` takes its `-u` options before the settings of the form
        // NAME=value.
        environment.insert(environment.end(),
                           {"SDL_AUDIODRIVER=dummy", "XDG_DATA_HOME=" + home.path});
        return Process(options, environment);
    }

    bool hasRecorded(const std::string& text) const {
        return MavoUtil::contains(home.read("tarsaschool/events.jsonl"), text);
    }

    // The app ignores taps while a screen is arriving, so this keeps at it as a child would.
    bool clickUntilRecorded(const VirtualDisplay& display, Vec2 place, const std::string& text) {
        // Text that is already in the log ends this after the first click, so it must be something
        // that no earlier step has recorded.
        return eventually([&] {
            display.click(place);
            return hasRecorded(text);
        });
    }

    void expectWholeRecords() const {
        for (const auto& line : MavoUtil::split(home.read("tarsaschool/events.jsonl"), '\n')) {
            Json::Value record;
            EXPECT_TRUE(Json::Reader().parse(line, record) && record.isObject()) << line;
        }
    }

    // The store is shared by the whole test process. Going back to memory lets go of the file, so
    // that this process does not hold it while an app runs.
    store::Values storedValues() const {
        store::open(home / "tarsaschool/progress.db");
        store::Values values = store::all();
        store::openInMemory();
        return values;
    }

    TempFolder home;
};

TEST_F(DesktopProgram, ABadValueGetsOneLineAndStatusTwo) {
    const std::string file = home.write("file");
    // Nobody writes to this pipe, so an ordinary open for reading would block. An exit with status
    // 2 shows that the app refuses it and does not wait.
    const std::string pipe = home / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    for (const Words& options : std::vector<Words>{{"--language", "fr"},
                                                   {"--microphone", pipe},
                                                   {"--microphone", home.path},
                                                   {"--size", "12by9"},
                                                   {"--size", "0x900"},
                                                   {"--data", home / "absent"},
                                                   {"--state", file + "/below"},
                                                   {"--user"},
                                                   {"--colour"}}) {
        Process app = start(options);
        EXPECT_EQ(app.exitStatus(), 2) << options[0];
        // Exactly one line may come, and it must name the last word given: the bad value, or the
        // option itself where `--user` has no value and `--colour` is unknown.
        EXPECT_THAT(MavoUtil::split(app.output(), '\n'),
                    testing::ElementsAre(HasSubstr(options.back())));
    }
}

TEST_F(DesktopProgram, EndsAtOnceWithAWordAndTheRightStatus) {
    struct Case {
        Words options;
        int status;
        std::string word;
    };
    // A folder that exists is accepted for `--data`, so the app gets as far as looking for its
    // curriculum and ends with 1, not with the 2 of a bad option.
    const TempFolder emptyPack;
    for (const auto& [options, status, word] :
         {Case{{"--help"}, 0, "--sign-language"}, Case{{"--help"}, 0, "Pre-Test for the pre-test"},
          Case{{"--version"}, 0, "Tarsa School"},
          Case{{"--data", emptyPack.path}, 1, "localized/curriculumdata_en.tsv"},
          Case{{}, 1, "display"}}) {
        Process app = start(options);
        EXPECT_EQ(app.exitStatus(), status) << word;
        EXPECT_THAT(app.output(), HasSubstr(word));
    }
}

TEST_F(DesktopProgram, FitsASmallScreenAndClosesWithStatusZero) {
    VirtualDisplay display(1024, 600);
    Process app = start({"--sign-language"}, display.environment());
    ASSERT_TRUE(display.findWindow(kWindowTitle)) << app.output();
    const Size size = display.windowSize();
    EXPECT_LE(size.height, 600);
    // The shape of 1280 by 900 is kept, so a window 600 high would be about 853 wide.
    EXPECT_NEAR(size.width / size.height, 1280.0 / 900, 0.01);

    ASSERT_TRUE(clickUntilRecorded(display, {1280, 1500}, kTapRecord)) << app.output();
    app.signal(SIGTERM);
    EXPECT_EQ(app.exitStatus(), 0) << app.output();
    EXPECT_EQ(storedValues().at("sign_language_mode_on"), store::Value(true));
}

// Without a window manager nobody resizes the window, so it must open at the screen's size.
TEST_F(DesktopProgram, FillsTheScreenInFullScreenWithoutAWindowManager) {
    VirtualDisplay display(1024, 600);
    Process app = start({"--fullscreen"}, display.environment());
    ASSERT_TRUE(display.findWindow(kWindowTitle)) << app.output();
    EXPECT_EQ(display.windowSize(), Size(1024, 600));
}

TEST_F(DesktopProgram, AWalkIntoACourseIsFoundAfterAKillAndBelongsToItsUser) {
    constexpr Vec2 kLiteracyCoop{1549, 968};
    constexpr Vec2 kRoof{1280, 1750};
    VirtualDisplay display(1600, 1200);
    Process ada = start({"--user", "ada"}, display.environment());
    ASSERT_TRUE(display.findWindow(kWindowTitle)) << ada.output();
    EXPECT_EQ(display.windowSize(), Size(1280, 900));

    ASSERT_TRUE(clickUntilRecorded(display, kLiteracyCoop, "courseChoice_Begin")) << ada.output();
    // A tap in the course shows that the frame of the choice has ended, and with it been saved.
    ASSERT_TRUE(clickUntilRecorded(display, kRoof, R"(nodeName":"CoopScene")")) << ada.output();
    // SIGKILL cannot be caught, so the app gets no chance to save on its way out. What is found
    // below was written during play.
    ada.signal(SIGKILL);
    EXPECT_EQ(ada.exitStatus(), -SIGKILL);
    expectWholeRecords();
    EXPECT_TRUE(hasRecorded("curriculumChoice_TouchCoop"));

    // Ben plays in the same home as Ada, so both users' values lie in one file, under keys that
    // begin with the user's name.
    Process ben = start({"--user", "ben"}, display.environment());
    ASSERT_TRUE(eventually([&] { return hasRecorded(R"("_userName":"ben")"); })) << ben.output();
    ben.signal(SIGTERM);
    EXPECT_EQ(ben.exitStatus(), 0) << ben.output();

    // Both have seen the title, but only Ada has followed its guide into a course.
    store::Values stored = storedValues();
    EXPECT_EQ(stored["adaguide_coop_flag"], store::Value(1));
    EXPECT_NE(stored["benguide_coop_flag"], store::Value(1));
}

// A log that is a pipe, or a link out of the state folder, is left alone with a line that names
// it, and the app plays on without it.
TEST_F(DesktopProgram, ALogThatIsNotAFileIsNamedAndTheAppPlaysOn) {
    const std::string events = home / "tarsaschool/events.jsonl";
    // Left unfinished, so that an app which followed the link and mended or extended the log would
    // change these bytes.
    const std::string outside = home.write("outside.jsonl", "{\"torn\":");
    std::filesystem::create_directories(home / "tarsaschool");
    ASSERT_EQ(mkfifo(events.c_str(), 0600), 0);
    std::filesystem::create_symlink(outside, home / "tarsaschool/analytics.jsonl");

    VirtualDisplay display(1600, 1200);
    Process app = start({}, display.environment());
    ASSERT_TRUE(display.findWindow(kWindowTitle)) << app.output();
    // A plain click, because clickUntilRecorded reads the event log, which is a pipe here.
    display.click({1280, 1500});
    app.signal(SIGTERM);
    EXPECT_EQ(app.exitStatus(), 0) << app.output();
    EXPECT_THAT(app.output(), HasSubstr("events.jsonl: it is not a file"));
    EXPECT_THAT(app.output(), HasSubstr("analytics.jsonl: it is not a file"));
    EXPECT_EQ(home.read("outside.jsonl"), "{\"torn\":");
}

// While another program holds the progress file the app goes on as ever and says why nothing is
// saved; once the file is free, what was kept is saved.
TEST_F(DesktopProgram, AProgressFileThatAnotherHoldsDelaysNothingAndIsSavedOnceFree) {
    const std::string file = home / "tarsaschool/progress.db";
    std::filesystem::create_directories(home / "tarsaschool");
    store::open(file);  // as a run before left it
    store::setBool("review_mode_on", false);
    store::flush();
    store::openInMemory();
    std::optional<Database> other = Database::open(file, [](Database&) {});
    // Takes the write lock at once but still lets others read, which the look at the stored values
    // during the hold relies on.
    other->run("BEGIN IMMEDIATE");
    other->run("CREATE TABLE other (x)");

    VirtualDisplay display(1600, 1200);
    Process app = start({"--review"}, display.environment());
    ASSERT_TRUE(display.findWindow(kWindowTitle)) << app.output();
    ASSERT_TRUE(clickUntilRecorded(display, {1280, 1500}, kTapRecord)) << app.output();
    EXPECT_THAT(app.output(), HasSubstr("another program holds its file"));
    // Still the value from before the run: `--review` asks for true, but that cannot be written
    // yet.
    EXPECT_EQ(storedValues().at("review_mode_on"), store::Value(false));

    other->run("COMMIT");
    other.reset();
    // Waiting for the message before the signal shows that the saving happens during play and not
    // just at the exit.
    ASSERT_TRUE(eventually([&] { return MavoUtil::contains(app.output(), "saved again"); }));
    app.signal(SIGTERM);
    EXPECT_EQ(app.exitStatus(), 0) << app.output();
    EXPECT_EQ(storedValues().at("review_mode_on"), store::Value(true));
}

}  // namespace
