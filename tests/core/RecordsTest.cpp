/*
 * Checks the exact lines that reach the host when events, screens and touches are logged, and that
 * alerts report back to whoever opened them. A fake host collects the lines in order, so the tests
 * compare whole records and also notice one too many.
 */
#include <gmock/gmock.h>

#include "base/Clock.h"
#include "core/LogManager.h"
#include "core/NativeAlert.h"
#include "core/StrictLogManager.h"
#include "core/UserManager.h"
#include "support/BareApp.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Records = BareApp;
using Alerts = BareApp;

TEST_F(Records, AreCompactLinesWithSortedMembers) {
    // The quarter second shows that the text form drops fractions while the numeric timestamp
    // keeps them.
    Clock::setSource([] { return 1709647629.25; });
    currentUser().updateStars(3);
    LogManager::getInstance().logEvent("Daily\"Scene", "select_day", "3.0", 3);
    // Members are sorted by byte value: punctuation, digits, capitals, underscore, small letters.
    // The numbers in front of some names thereby fix their order.
    EXPECT_THAT(
        fakeHost->records,
        ElementsAre(
            R"({"!datetime":"2024-03-05T14:07:09Z",".func":"starStat_UpdateStarInVorVinSchool",)"
            R"("0.oldStars":0,"1.newStars":3,"_localTimestamp":1709647629.25,"_userName":"ana",)"
            R"("action":"StrictLogManager"})"
            "\n",
            R"({"action":"select_day","category":"Daily\"Scene","label":"3.0","value":3})"
            "\n"));
}

TEST_F(Records, TakeTheGivenActionInPlaceOfTheirOwnAndReportAHostThatLacksTheCall) {
    Json::Value record;
    record["action"] = "old";
    record["_z"] = 1;
    record["B"] = 2.5;
    // The action passed in wins over the "old" one in the record.
    EXPECT_TRUE(LogManager::getInstance().logEventJson("new", record));
    EXPECT_TRUE(LogManager::getInstance().tagScreen("Book"));
    EXPECT_THAT(fakeHost->records, ElementsAre(R"({"B":2.5,"_z":1,"action":"new"})"
                                               "\n",
                                               R"({"action":"tagScreen","category":"Book"})"
                                               "\n"));
    // Without a host the call reports failure and does not crash.
    setHost(nullptr);
    EXPECT_FALSE(LogManager::getInstance().logEvent(""));
}

TEST_F(Records, ATouchTrailIsSentWhenItEndsOrAnotherNodeIsTouched) {
    // Five calls make three records. The touch on B sends the trail of A, the end sends that of B,
    // and the cancel then finds no open trail, so its record has an empty node name.
    eventLog().touchEvent_Begin("A", 100, 200);
    // Coordinates are cut to whole numbers and held within 0 to 4095: 4095.9 and the 5000 below
    // come out alike, and so do -0.9 and -3.7.
    eventLog().touchEvent_Move("A", 4095.9f, -0.9f);
    eventLog().touchEvent_Begin("B", -3.7f, 5000);
    eventLog().touchEvent_End("B", 0, 1);
    eventLog().touchEvent_Cancel("B", 64, 0);
    EXPECT_THAT(
        fakeHost->records,
        ElementsAre(HasSubstr(R"("touchEvent_Begin_Begin","0.nodeName":"A","1.data":"BkDI//AA")"),
                    HasSubstr(R"("touchEvent_Begin_End","0.nodeName":"B","1.data":"AA//AAAB")"),
                    HasSubstr(R"("touchEvent_Begin_Cancel","0.nodeName":"","1.data":"BAAA")")));
}

TEST_F(Alerts, EachTellsItsOwnCallbackOnce) {
    std::vector<std::pair<int, int>> told;
    for (const int tag : {1, 2, 3}) {
        NativeAlert::showWithCallback(
            std::to_string(tag), "", "Yes", "No", "Later", tag,
            [&](int tag, auto button) { told.emplace_back(tag, int(button)); });
    }
    // The alerts are answered in reverse order, so each answer must find its callback by name and
    // not by turn. The last report repeats the first alert's answer and must reach nobody.
    reportAlertDismissed("3", AlertRequest::kThirdButton);
    reportAlertDismissed("2", AlertRequest::kSecondButton);
    reportAlertDismissed("1", AlertRequest::kFirstButton);
    reportAlertDismissed("1", AlertRequest::kFirstButton);
    // The buttons arrive as 1 for the first, -1 for the second and 0 for the third.
    EXPECT_EQ(told, (decltype(told){{3, 0}, {2, -1}, {1, 1}}));
}

}  // namespace
