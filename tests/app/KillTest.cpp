// The app is killed while it saves what a child has earned, through the same calls as in a play.
#include <gmock/gmock.h>

#include "base/Log.h"
#include "base/MavoUtil.h"
#include "base/Singleton.h"
#include "core/UserManager.h"
#include "host/desktop/DesktopHost.h"
#include "rig/Journal.h"
#include "support/KillTrial.h"
#include "support/TempFolder.h"

namespace {

constexpr int kKills = 200;
constexpr int kLongestDelayInMicroseconds = 5000;
constexpr char kLevel[] = "en-US_L_1";

class Kill : public testing::Test {
protected:
    ~Kill() override { resetSingletons(); }

    void start() {
        resetSingletons();
        setLogSink([this](LogLevel, const std::string& line) { complaints.push_back(line); });
        setHost(std::make_shared<DesktopHost>(Options{.user = "ada", .stateFolder = disk.path}));
    }

    // Each day is cleared, paid with a coin, and followed by the next.
    void earnForEver(SavedStep& saved) {
        start();
        UserManager& user = currentUser();
        for (int day = user.getCurrentDay(kLevel);; ++day) {
            user.setDayCleared(kLevel, day);
            user.setSpecialCourseCurrentProgress(kLevel, 1, day);
            user.updateStars(day);
            user.setCurrentDay(kLevel, day + 1);
            saved = day;
        }
    }

    void expectSavedUpTo(int lastDay) {
        UserManager& user = currentUser();
        EXPECT_GE(user.getStars(), lastDay);
        EXPECT_LE(user.getStars(), user.getCurrentDay(kLevel)) << "coins that were never earned";
        EXPECT_GT(user.getCurrentDay(kLevel), lastDay);
        EXPECT_GE(user.getSpecialCourseCurrentProgress(kLevel, 1), lastDay);
        for (int day = 1; day <= lastDay; ++day) ASSERT_TRUE(user.isDayCleared(kLevel, day));
    }

    // Every line is whole, and no coin lacks its record.
    void expectEventsUpTo(int lastDay) const {
        std::set<int> totals;
        for (const std::string& line : MavoUtil::split(disk.read("events.jsonl"), '\n')) {
            const Json::Value record = parseJson(line);
            ASSERT_TRUE(record.isObject()) << line;
            for (const Json::Value& field : record) {
                if (field.isInt()) totals.insert(field.asInt());
            }
        }
        for (int day = 1; day <= lastDay; ++day) ASSERT_TRUE(totals.contains(day)) << day;
    }

    TempFolder disk;
    std::vector<std::string> complaints;
};

TEST_F(Kill, AtTwoHundredMomentsLosesNoProgressAndNoCoin) {
    std::mt19937 random(1);
    int lastSaved = 0;
    for (int trial = 0; trial < kKills && !HasFailure(); ++trial) {
        resetSingletons();  // a connection must not be carried into the child
        const int saved =
            killWhileWriting([this](SavedStep& step) { earnForEver(step); },
                             std::chrono::microseconds(random() % kLongestDelayInMicroseconds),
                             /*waitForFirstStep=*/trial % 4 != 0);
        ASSERT_GE(saved, 0);
        lastSaved = std::max(lastSaved, saved);
        start();
        expectSavedUpTo(lastSaved);
    }
    expectEventsUpTo(lastSaved);
    // A kill can cut a record short while the kernel copies it, as between two pages; the next
    // start leaves the torn line out and says so. Nothing else may be said.
    std::erase_if(complaints, [](const std::string& line) {
        return line.find("events.jsonl ended in a torn line of ") != std::string::npos;
    });
    EXPECT_THAT(complaints, testing::IsEmpty());
    fmt::print("{} days were saved between {} kills\n", lastSaved, kKills);
}

}  // namespace
