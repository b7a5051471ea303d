#include "host/desktop/DesktopHost.h"

#include <gmock/gmock.h>
#include <json/reader.h>
#include <sys/stat.h>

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
using testing::Not;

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

enum class Stranger { Link, Folder, Pipe };

// Puts something that is not a file at `path`: a link to `target`, a folder or a pipe.
void putStranger(Stranger kind, const std::string& path, const std::string& target) {
    switch (kind) {
        case Stranger::Link:
            std::filesystem::create_symlink(target, path);
            break;
        case Stranger::Folder:
            std::filesystem::create_directory(path);
            break;
        case Stranger::Pipe:
            ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
            break;
    }
}

// A log that is not a file is left as it is, said once, and kept no more; a link's target, outside
// the folder, is neither cut nor written.
TEST_F(DesktopHostTest, ALogThatIsNotAFileIsLeftAsItIsAndPlayGoesOn) {
    const std::string outside = "{\"outside\":1}\n{\"torn\":";
    for (const std::string log : {"events.jsonl", "analytics.jsonl"}) {
        for (const Stranger kind : {Stranger::Link, Stranger::Folder, Stranger::Pipe}) {
            SCOPED_TRACE(log + " " + std::to_string(int(kind)));
            std::filesystem::remove_all(disk / "state");
            std::filesystem::create_directories(disk / "state");
            const std::string target = disk.write("outside.jsonl", outside);
            putStranger(kind, disk / ("state/" + log), target);
            std::vector<std::string> lines;
            setLogSink([&](LogLevel, const std::string& line) { lines.push_back(line); });
            {
                DesktopHost host = start();
                EXPECT_EQ(host.logEvent("{\"a\":1}"), log != "events.jsonl");
                EXPECT_EQ(host.logEvent("{\"b\":2}"), log != "events.jsonl");
                host.logFirebaseEvent_playGame("Counting", 3, 1.5, false, true);
            }
            setLogSink(nullptr);
            EXPECT_THAT(lines, ElementsAre(HasSubstr(log + ": it is not a file")));
            EXPECT_EQ(disk.read("outside.jsonl"), outside);
            if (log == "analytics.jsonl") {
                EXPECT_EQ(disk.read("state/events.jsonl"), "{\"a\":1}\n{\"b\":2}\n");
            } else {
                EXPECT_THAT(disk.read("state/analytics.jsonl"), HasSubstr("Counting"));
            }
        }
    }
}

// A database that cannot be opened, for it or a file beside it is a link, a folder or a pipe, is
// not a damaged one: it is left in place, the run keeps its changes in memory, and the next run
// that finds it free has all that was saved before.
TEST_F(DesktopHostTest, ADatabaseThatCannotBeOpenedIsLeftInPlaceAndKeptForTheNextRun) {
    const auto save = [this] {
        DesktopHost host = start();
        store::setInt("ada_day", 3);
        store::flush();
        host.updateStars(7);
        store::openInMemory();
    };
    for (const std::string file : {"progress.db", "users.db"}) {
        for (const std::string end : {"", "-wal", "-shm"}) {
            for (const Stranger kind : {Stranger::Link, Stranger::Folder, Stranger::Pipe}) {
                const std::string name = file + end;
                SCOPED_TRACE(name + " " + std::to_string(int(kind)));
                std::filesystem::remove_all(disk.path);
                std::filesystem::create_directories(disk / "state");
                save();
                const std::string path = disk / ("state/" + name);
                const std::string target = disk / "outside.db";
                if (end.empty()) std::filesystem::rename(path, target);
                if (!end.empty()) disk.write("outside.db", "not for the app");
                const std::string before = disk.read("outside.db");
                putStranger(kind, path, target);

                std::vector<std::string> lines;
                setLogSink([&](LogLevel, const std::string& line) { lines.push_back(line); });
                {
                    DesktopHost host = start();
                    EXPECT_EQ(file == "progress.db" ? store::getInt("ada_day") : host.getStars(),
                              0);
                    store::setInt("ada_day", 4);
                    EXPECT_TRUE(store::flush());
                    host.updateStars(8);
                    EXPECT_EQ(host.getStars(), 8);
                    store::openInMemory();
                }
                setLogSink(nullptr);
                EXPECT_THAT(lines, ElementsAre(HasSubstr(name + " is not a file")));
                EXPECT_EQ(disk.read("outside.db"), before);
                for (const auto& entry : std::filesystem::directory_iterator(disk / "state")) {
                    EXPECT_THAT(entry.path().string(), Not(HasSubstr("damaged")));
                }

                std::filesystem::remove(path);
                if (end.empty()) std::filesystem::rename(target, path);
                DesktopHost host = start();
                EXPECT_EQ(file == "progress.db" ? store::getInt("ada_day") : host.getStars(),
                          file == "progress.db" ? 3 : 7);
            }
        }
    }
}

// The folder itself is the adult's choice, and may be reached through a link: only what lies in it
// is held to be a file.
TEST_F(DesktopHostTest, AStateFolderReachedThroughALinkKeepsEverything) {
    std::filesystem::create_directories(disk / "real");
    std::filesystem::create_symlink(disk / "real", disk / "state");
    {
        DesktopHost host = start();
        store::setInt("ada_day", 3);
        EXPECT_TRUE(store::flush());
        host.updateStars(7);
        EXPECT_TRUE(host.logEvent("{\"a\":1}"));
        store::openInMemory();
    }
    DesktopHost host = start();
    EXPECT_EQ(store::getInt("ada_day"), 3);
    EXPECT_EQ(host.getStars(), 7);
    EXPECT_EQ(disk.read("real/events.jsonl"), "{\"a\":1}\n");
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
