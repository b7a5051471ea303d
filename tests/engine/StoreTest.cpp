/*
 * Checks that the store keeps on disk what was flushed, through reopening, damage, a foreign
 * table, a full disk, a lock held by another connection and a killed process. Each test has a
 * folder and a log of its own. Opening the file again shows what was really saved, since it drops
 * what was not flushed. Opening in memory lets go of the file, so that its bytes can be read or
 * replaced.
 */
#include "engine/Store.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <optional>

#include "base/Log.h"
#include "base/Singleton.h"
#include "engine/storage/Database.h"
#include "support/KillTrial.h"
#include "support/TempFolder.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class StoreTest : public testing::Test {
protected:
    StoreTest() {
        resetSingletons();
        setLogSink([this](LogLevel, const std::string& message) { log.push_back(message); });
    }
    // The body runs before the members go, so the folder and the log still exist while the
    // singletons are reset.
    ~StoreTest() override { resetSingletons(); }

    TempFolder disk;
    const std::string file = disk / "store.db";
    std::vector<std::string> log;
};

TEST_F(StoreTest, KeepsWhatWasFlushedWithItsType) {
    store::open(file);
    store::setBool("flag", true);
    store::setInt("count", 1);
    store::setFloat("whole", 2.0f);
    // The quote in the key would end an SQL string that was pasted together. The length is given
    // because the text holds a zero byte: two digits, the zero and the three bytes of one letter
    // make 6.
    store::setString("o'; DROP TABLE entries; --", std::string("12\0अ", 6));
    store::setInt("gone", 3);
    store::flush();
    store::remove("gone");
    store::flush();
    const store::Values flushed = store::all();
    store::setInt("unflushed", 4);

    store::open(file);
    EXPECT_EQ(store::all(), flushed);
    // A bool is not read as an int, so the default comes back, while an int may be read as a
    // float.
    EXPECT_EQ(store::getInt("flag", 7), 7);
    EXPECT_EQ(store::getFloat("count"), 1.0f);

    store::clear();
    store::flush();
    store::open(file);
    EXPECT_THAT(store::all(), IsEmpty());
}

TEST_F(StoreTest, AnUnchangedValueIsNotWrittenAgain) {
    store::open(file);
    store::setInt("day", 1);
    store::flush();
    // A commit adds to this write-ahead log, so equal bytes mean that nothing was written.
    const std::string before = disk.read("store.db-wal");
    store::setInt("day", 1);
    store::flush();
    EXPECT_EQ(disk.read("store.db-wal"), before);
}

TEST_F(StoreTest, EachDamagedFileIsSetAsideUntouched) {
    store::open(file);
    store::setString("long", std::string(20000, 'x'));
    store::flush();
    store::openInMemory();
    const std::string truncated = disk.read("store.db").substr(0, 9000);

    int number = 0;
    for (const std::string& bytes : {truncated, std::string(500, 'z')}) {
        log.clear();
        disk.write("store.db", bytes);
        store::open(file);
        const std::string keptAs = fmt::format("store.db.damaged-{}", ++number);
        EXPECT_EQ(disk.read(keptAs), bytes);
        EXPECT_THAT(log, ElementsAre(HasSubstr(keptAs)));
        EXPECT_THAT(store::all(), IsEmpty());

        store::setInt("new", 1);
        store::flush();
        store::open(file);
        EXPECT_EQ(store::getInt("new"), 1);
        store::openInMemory();
    }
}

// A file whose table is not the store's is set aside as a damaged one is, rather than left to fail
// every save.
TEST_F(StoreTest, AFileOfAnotherTableIsSetAside) {
    for (const char* table :
         {"entries (key TEXT PRIMARY KEY, stars TEXT)",
          "entries (key TEXT PRIMARY KEY, value, is_bool INTEGER, since TEXT)"}) {
        SCOPED_TRACE(table);
        std::filesystem::remove_all(disk.path);
        std::filesystem::create_directories(disk.path);
        // The database that is returned is not kept, so it closes here, before the store opens the
        // file.
        Database::open(file, [&](Database& database) {
            database.run(fmt::format("CREATE TABLE {}", table).c_str());
        });
        store::open(file);
        store::setInt("day", 3);
        EXPECT_TRUE(store::flush());
        store::open(file);
        EXPECT_EQ(store::getInt("day"), 3);
        EXPECT_TRUE(std::filesystem::exists(file + ".damaged-1"));
        store::openInMemory();
    }
}

TEST_F(StoreTest, AFullDiskIsReportedOnceAndLosesNothingThatCanStillBeSaved) {
    store::open(file);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered. A process without privileges may raise that one again, but
    // not a lowered hard limit.
    const rlimit full{1, usual.rlim_max};
    // By default this signal ends the process at a write past the limit; ignored, it lets the
    // write fail with an error.
    std::signal(SIGXFSZ, SIG_IGN);

    setrlimit(RLIMIT_FSIZE, &full);
    store::setInt("day", 5);
    // The second flush runs only if the first fails, so two failures stand behind the single line
    // in the log.
    const bool savedWhileFull = store::flush() || store::flush();
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(savedWhileFull);
    EXPECT_THAT(log, ElementsAre(HasSubstr("cannot be saved")));
    EXPECT_TRUE(store::flush());
    store::open(file);
    EXPECT_EQ(store::getInt("day"), 5);
}

// Another program that holds the file makes no frame wait: the changes are kept, said once, and
// saved when it lets go. Only a last flush waits, and not for long.
TEST_F(StoreTest, AFileThatAnotherHoldsHoldsNoFrameAndLosesNothing) {
    store::open(file);
    std::optional<Database> other = Database::open(file, [](Database&) {});
    // Takes the write lock at once, not at the first write.
    other->run("BEGIN IMMEDIATE");
    other->run("CREATE TABLE other (x)");

    store::setInt("day", 5);
    const auto took = [](const std::function<bool()>& flush) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(flush());
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    EXPECT_LT(took([] { return store::flush(); }), 0.05);
    EXPECT_LT(took([] { return store::flush(); }), 0.05);
    EXPECT_NEAR(took([] { return store::flush(300); }), 0.3, 0.15);
    EXPECT_THAT(log, ElementsAre(HasSubstr("another program holds its file"),
                                 HasSubstr("another program holds its file")));

    other->run("COMMIT");
    other.reset();
    EXPECT_TRUE(store::flush());
    EXPECT_THAT(log.back(), HasSubstr("saved again"));
    store::open(file);
    EXPECT_EQ(store::getInt("day"), 5);
}

TEST_F(StoreTest, AKillNeverTearsAFlush) {
    constexpr int kKeys = 50;
    const auto writer = [&](SavedStep& saved) {
        store::open(file);
        for (int step = store::getInt("0") + 1;; ++step) {
            for (int key = 0; key < kKeys; ++key) store::setInt(std::to_string(key), step);
            // Set only once the flush has succeeded. A kill between the two leaves the file one
            // step ahead, say at 8 where 7 was saved, so the check below asks for at least the
            // saved step.
            if (store::flush()) saved = step;
        }
    };
    for (int trial = 0; trial < 20; ++trial) {
        const int saved = killWhileWriting(writer, std::chrono::microseconds(trial * 137), true);
        ASSERT_GT(saved, 0);
        store::open(file);
        ASSERT_GE(store::getInt("0"), saved);
        ASSERT_EQ(store::all().size(), size_t{kKeys});
        // A flush holds the same step for all keys, so two different values would mean that half
        // of one was kept.
        for (const auto& [key, value] : store::all()) ASSERT_EQ(value, store::all().at("0"));
        store::openInMemory();
    }
    EXPECT_THAT(log, IsEmpty());
}

}  // namespace
