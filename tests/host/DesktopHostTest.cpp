#include "host/desktop/DesktopHost.h"

#include <gmock/gmock.h>
#include <json/reader.h>

#include "base/Log.h"
#include "base/Singleton.h"
#include "engine/Files.h"
#include "engine/Input.h"
#include "engine/Stage.h"
#include "engine/Store.h"
#include "engine/storage/Database.h"
#include "support/TempFolder.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;

namespace {

Json::Value parse(const std::string& text) {
    Json::Value value;
    EXPECT_TRUE(Json::Reader().parse(text, value)) << text;
    return value;
}

class DesktopHostTest : public testing::Test {
protected:
    DesktopHostTest() { resetSingletons(); }
    ~DesktopHostTest() override { resetSingletons(); }

    DesktopHost start(const std::string& user = "ada", Modes modes = {}) const {
        return DesktopHost({.user = user, .stateFolder = disk / "state", .modes = modes});
    }

    TempFolder disk;
};

TEST_F(DesktopHostTest, EachUserKeepsOwnCoinsAndFishWhateverTheName) {
    const std::vector<std::string> users = {"ada", "Ada", "x' OR '1'='1", "../../up", "आशा \"😀\""};
    int coins = 0;
    for (const std::string& user : users) {
        DesktopHost host = start(user);
        EXPECT_EQ(host.getStars(), 0) << user;
        host.updateStars(++coins);
        host.addFish("d05", 2, "", "left");
    }

    coins = 0;
    for (const std::string& user : users) {
        DesktopHost host = start(user);
        EXPECT_EQ(host.getStars(), ++coins);
        const Json::Value fishes = parse(host.getFishes());
        ASSERT_EQ(fishes.size(), 1u) << user;
        const Json::Value& fish = fishes[0];
        EXPECT_EQ(fish["_userName"], user);
        EXPECT_EQ(fish["_fishID"], "d05");
        EXPECT_EQ(fish["_skinNo"], "2");
        EXPECT_EQ(fish["_position"], "left");
        EXPECT_THAT(fish["_createTime"].asString(), MatchesRegex("[0-9]{14}"));

        EXPECT_FALSE(host.deleteFish(fish["_id"].asInt() + 1)) << "the next user's fish";
        EXPECT_TRUE(host.deleteFish(fish["_id"].asInt()));
        EXPECT_EQ(parse(host.getFishes()).size(), 0u);
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(disk.path), {}), 1);
}

// A file whose tables are not this app's is put aside and begun anew, as a damaged one is, rather
// than leaving coins and fish unsaved.
TEST_F(DesktopHostTest, CoinsAndFishBeginAnewBesideAFileOfOtherTables) {
    const std::string file = disk / "state/users.db";
    for (const char* table :
         {"coins (user TEXT PRIMARY KEY, stars TEXT, since TEXT)",
          "fishes (id INTEGER PRIMARY KEY, user TEXT)", "milestones (user TEXT)"}) {
        SCOPED_TRACE(table);
        std::filesystem::remove_all(disk / "state");
        std::filesystem::create_directories(disk / "state");
        Database::open(file, [&](Database& database) {
            database.run(fmt::format("CREATE TABLE {}", table).c_str());
        });
        start().updateStars(7);
        DesktopHost host = start();
        EXPECT_EQ(host.getStars(), 7);
        host.addFish("d05", 2, "", "left");
        EXPECT_EQ(parse(host.getFishes()).size(), 1u);
        EXPECT_TRUE(std::filesystem::exists(file + ".damaged-1"));
    }
}

TEST_F(DesktopHostTest, TheModesOutliveAResetButNotTheRun) {
    DesktopHost host = start("ada", {.signLanguage = true, .review = true});
    store::setInt("ada_day", 3);
    host.deleteAllUserDefault();
    EXPECT_EQ(store::all(),
              (store::Values{{"review_mode_on", true}, {"sign_language_mode_on", true}}));
    start();
    EXPECT_EQ(store::all(),
              (store::Values{{"review_mode_on", false}, {"sign_language_mode_on", false}}));
}

TEST_F(DesktopHostTest, RecordsAreWholeLinesWithAnalyticsApart) {
    disk.write("state/events.jsonl", "{\"old\":1}\n{\"torn\":");
    DesktopHost host = start();
    EXPECT_TRUE(host.logEvent("{\"a\":1}\n"));
    EXPECT_TRUE(host.logEvent("{\n\"b\":2}"));
    host.logFirebaseEvent_playGame("Counting", 3, 1.5, false, true);

    EXPECT_EQ(disk.read("state/events.jsonl"), "{\"old\":1}\n{\"a\":1}\n{ \"b\":2}\n");
    const Json::Value play = parse(disk.read("state/analytics.jsonl"));
    EXPECT_EQ(play["game"], "Counting");
    EXPECT_EQ(play["completed"], true);
}

// A kill can come between a record and its line end: the record is kept. Only a torn one is left
// out, and that is said.
TEST_F(DesktopHostTest, AWholeLastRecordIsKeptAndATornOneReported) {
    struct Case {
        const char* before;
        const char* after;
        bool reported;
    };
    for (const Case& c :
         {Case{"{\"old\":1}\n{\"last\":2}", "{\"old\":1}\n{\"last\":2}\n", false},
          Case{"{\"old\":1}\n{\"torn\":", "{\"old\":1}\n", true}, Case{"{\"torn\"", "", true},
          Case{"{\"old\":1}\n", "{\"old\":1}\n", false}}) {
        SCOPED_TRACE(c.before);
        std::vector<std::string> warnings;
        setLogSink([&](LogLevel, const std::string& message) { warnings.push_back(message); });
        disk.write("state/events.jsonl", c.before);
        {
            DesktopHost host = start();
            EXPECT_TRUE(host.logEvent("{\"new\":3}"));
        }
        EXPECT_EQ(disk.read("state/events.jsonl"), std::string(c.after) + "{\"new\":3}\n");
        if (c.reported) {
            EXPECT_THAT(warnings, ElementsAre(HasSubstr("events.jsonl")));
        } else {
            EXPECT_THAT(warnings, IsEmpty());
        }
        setLogSink(nullptr);
    }
}

// Only the end of the file is read: a long torn tail costs no more than a short one.
TEST_F(DesktopHostTest, ALongTornTailIsLeftOutAtOnce) {
    std::string tail(64 << 20, 'x');  // read as the app once did, a minute
    tail.insert(0, "{\"torn\":\"");
    disk.write("state/events.jsonl", "{\"old\":1}\n" + tail);
    tail.clear();
    const auto began = std::chrono::steady_clock::now();
    start();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
    EXPECT_LT(took.count(), 5.0);  // a fraction of a second, and more under the sanitizers
    EXPECT_EQ(disk.read("state/events.jsonl"), "{\"old\":1}\n");
}

TEST_F(DesktopHostTest, FindsVideosInThePackAndNowhereElse) {
    const std::string lesson = disk.write("pack/videos/counting.mp4");
    const std::string outside = disk.write("private.mp4");
    files::setRoot(disk / "pack");
    DesktopHost host = start();
    EXPECT_EQ(host.getResourceUri("Counting"), lesson);
    EXPECT_EQ(host.getResourceUri("Videos/counting.mp4"), lesson);
    for (const std::string& name : {outside, std::string("../private"), std::string("absent")}) {
        EXPECT_EQ(host.getResourceUri(name), "");
    }
}

// Taps a button of the topmost dialog.
void press(const std::string& text) {
    const Node* panel = stage().overlay().children().back()->children().front().get();
    const Vec2 place = panel->child(text)->worldBox().middle();
    input().touch(TouchPhase::Began, 0, place);
    input().touch(TouchPhase::Ended, 0, place);
    stage().step();
}

TEST_F(DesktopHostTest, EachAlertReportsItsOwnButtonAndShieldsWhatLiesBeneath) {
    std::vector<std::pair<std::string, int>> reports;
    setAlertDismissHandler([&](auto id, int button) { reports.emplace_back(id, button); });
    stage().run(create<Scene>());
    stage().step();

    DesktopHost host = start();
    const std::string lower = host.showNativeAlert({"Title", "Message", "Yes", "", "Later"});
    const std::string upper = host.showNativeAlert({"Title", "Message", "Yes", "No", ""});
    EXPECT_NE(lower, upper);
    press("No");
    press("Later");
    EXPECT_THAT(reports, testing::ElementsAre(std::pair{upper, -2}, std::pair{lower, -3}));
    EXPECT_THAT(stage().overlay().children(), IsEmpty());
}

}  // namespace
