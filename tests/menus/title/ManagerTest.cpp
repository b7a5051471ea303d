/*
 * Drives the way an adult enters debug mode from the title screen: a set sequence of taps on the
 * leaves, then a tap on a coop, opens a password prompt, and the right password opens the course
 * with debugMode on. The sequence and the password come from the host's ManagerSettings, which
 * environment variables can replace. The other tests cover the buttons and the notice of the
 * review mode, and how settings that cannot be used are reported. Most tests share the Manager
 * fixture, which begins after the intro with the guides skipped.
 */
#include <cstdlib>

#include "base/Log.h"
#include "base/Singleton.h"
#include "core/UserManager.h"
#include "engine/Input.h"
#include "engine/Store.h"
#include "host/Host.h"
#include "menus/MenuRig.h"
#include "menus/common/PasswordPrompt.h"
#include "menus/title/MainScene.h"

using namespace testing;

namespace {

// The members stand below the constructor but are initialised before its body runs, so the body
// can already use the rig. settings is read from the rig and must stay declared after it.
class Manager : public Test {
protected:
    Manager() {
        rig.skipGuides();
        rig.sitThroughIntro();
    }

    // An 'l' taps the left leaves and any other letter the right ones: "lr" is left, then right.
    // The tap on the coop ends the sequence and has it checked.
    void tapLeavesThenMath(const std::string& taps) {
        for (const char tap : taps) rig.tapPicture(tap == 'l' ? "leaves_left" : "leaves_right");
        rig.tapPicture("main_coop_math");
    }

    void waitForNewTitle() {
        // The old title and the new one have the same scene name, so the title must first be seen
        // to go; waiting for "MainScene" alone would succeed at once.
        rig.waitUntil([&] { return rig.sceneName() != "MainScene"; }, "the loading screen");
        rig.waitUntil([&] { return rig.sceneName() == "MainScene"; }, "the title");
        rig.wait(kIntroTime);
    }

    // Review mode brings the notice and the extra buttons. The prompt does not depend on it, as
    // the tests with a plain rig show.
    MenuRig rig{{.review = true}};
    const ManagerSettings settings = rig.host().managerSettings();
};

TEST_F(Manager, ThePasswordOpensTheCourseInDebugMode) {
    tapLeavesThenMath(settings.tapSequence);
    rig.answerPrompt("x", "OK");
    EXPECT_THAT(rig.alertTitles(), ElementsAre("Wrong Password!"));
    EXPECT_FALSE(currentUser().debugMode);
    // A wrong password leaves the prompt up, so it is cancelled, and the leaves are tapped again
    // from the start.
    rig.tapText("Cancel");
    rig.wait(0.3f);
    ASSERT_FALSE(find<PasswordPrompt>());

    tapLeavesThenMath(settings.tapSequence);
    rig.answerPrompt(settings.password, "OK");
    rig.settle();
    EXPECT_EQ(rig.room(0).levelID(), "en-US_M_0");
    EXPECT_TRUE(findText("debug: on"));
    // The tap that led to the prompt is not recorded as an ordinary choice of a coop.
    EXPECT_THAT(rig.journal().records("curriculumChoice_TouchCoop"), IsEmpty());
}

// The prompt keeps a wrong password, so an adult takes it away before typing the right one.
TEST_F(Manager, AWrongPasswordStaysInTheFieldUntilItIsTakenAway) {
    tapLeavesThenMath(settings.tapSequence);
    rig.answerPrompt("12", "OK");
    ASSERT_TRUE(find<PasswordPrompt>());
    EXPECT_EQ(find<ui::TextField>()->text(), "12");

    rig.tap(*find<ui::TextField>());
    rig.act([] {
        // One key press for each of the two characters. Typing adds to what is there, so without
        // this the field would hold "12" followed by the password.
        for (int i = 0; i < 2; ++i) input().keyDown(Key::Backspace);
    });
    rig.type(settings.password);
    rig.tapText("OK");
    rig.settle();
    EXPECT_TRUE(currentUser().debugMode);
}

// An adult types at once: the field has the keyboard as soon as the prompt shows.
TEST_F(Manager, TheFieldTakesTheKeysWithoutATap) {
    tapLeavesThenMath(settings.tapSequence);
    rig.waitFor<ui::TextField>();
    rig.wait(0.3f);  // the prompt slides in
    rig.type(settings.password);
    rig.tapText("OK");
    rig.settle();
    EXPECT_TRUE(currentUser().debugMode);
}

// Return is the prompt's OK: it checks what was typed, and a wrong password can be mended at once,
// with the keyboard, without a tap on the field.
TEST_F(Manager, ReturnChecksThePasswordAndTheFieldKeepsTheKeys) {
    tapLeavesThenMath(settings.tapSequence);
    rig.waitFor<ui::TextField>();
    rig.wait(0.3f);  // the prompt slides in
    rig.type("1");
    rig.act([] { input().keyDown(Key::Enter); });
    // One step lets the prompt act on the key before its alert is looked for.
    rig.step();
    EXPECT_THAT(rig.alertTitles(), ElementsAre("Wrong Password!"));
    ASSERT_TRUE(find<PasswordPrompt>());
    // The field must still be editing, since the keys below are sent without a tap on it.
    EXPECT_TRUE(find<ui::TextField>()->isEditing());

    rig.act([] { input().keyDown(Key::Backspace); });
    rig.type(settings.password);
    EXPECT_EQ(find<ui::TextField>()->text(), settings.password);
    rig.act([] { input().keyDown(Key::Enter); });
    rig.settle();
    EXPECT_TRUE(currentUser().debugMode);
    EXPECT_FALSE(find<PasswordPrompt>());
}

// On a fresh state the coop guide greys the math coop until the literacy course has been seen.
TEST(ManagerOnAFreshState, TheGreyHouseOpensAPromptThatTakesTheKeys) {
    // The rig is built anew for each coop and skips no guides, so the first round cannot lift the
    // grey from the math coop for the second.
    for (const char* coop : {"main_coop_literacy", "main_coop_math"}) {
        MenuRig rig;
        rig.sitThroughIntro();
        const ManagerSettings settings = rig.host().managerSettings();
        for (const char tap : settings.tapSequence) {
            rig.tapPicture(tap == 'l' ? "leaves_left" : "leaves_right");
        }
        rig.tapPicture(coop);
        rig.waitFor<ui::TextField>();
        rig.wait(0.3f);  // the prompt slides in
        rig.type(settings.password);
        rig.tapText("OK");
        rig.settle();
        EXPECT_TRUE(currentUser().debugMode) << coop;
    }
}

TEST_F(Manager, ThePasswordIsNotShownAsItIsTyped) {
    tapLeavesThenMath(settings.tapSequence);
    rig.answerPrompt(settings.password, "Cancel");
    // Read right after Cancel, while the prompt is still on its way out. It proves that the
    // password was typed; otherwise finding no such text on the screen would prove nothing.
    ASSERT_EQ(find<ui::TextField>()->text(), settings.password);
    EXPECT_FALSE(findText(settings.password));
}

TEST(PasswordPrompt, WithoutItsPicturesStillTakesThePassword) {
    // Two pictures and two states for each of two keys make six, such as "key_cancel_normal.png";
    // the folder is put in front of all of them below.
    std::vector<std::string> pictures = {"board.png", "field.png"};
    for (const char* key : {"cancel", "confirm"}) {
        for (const char* state : {"normal", "pressed"}) {
            pictures.push_back(fmt::format("key_{}_{}.png", key, state));
        }
    }
    for (std::string& picture : pictures) picture = "Common/Controls/PasswordPrompt/" + picture;
    MenuRig rig({.hidden = pictures});
    rig.skipGuides();
    rig.sitThroughIntro();
    const ManagerSettings settings = rig.host().managerSettings();
    for (const char tap : settings.tapSequence) {
        rig.tapPicture(tap == 'l' ? "leaves_left" : "leaves_right");
    }
    rig.tapPicture("main_coop_literacy");
    rig.answerPrompt(settings.password, "OK");
    rig.settle();
    EXPECT_EQ(rig.room(0).levelID(), "en-US_L_0");
    EXPECT_TRUE(currentUser().debugMode);
}

TEST_F(Manager, OneLeafTapTooManyMakesAnOrdinaryCoopTap) {
    // The right sequence stands complete at the end of these taps, but the extra one before it
    // spoils it: all the taps count, not just the last ones.
    tapLeavesThenMath("r" + settings.tapSequence);
    rig.settle();
    EXPECT_EQ(rig.sceneName(), "CoopScene");
    EXPECT_FALSE(findText("debug: on"));
}

TEST_F(Manager, TheReviewersNoticeNamesThisSchool) {
    const Label* notice = findIf<Label>(
        [](const Label& label) { return label.text().starts_with("You are in admin mode"); });
    ASSERT_TRUE(notice);
    // The apostrophe is the curly one, and the match is exact.
    EXPECT_THAT(notice->text(), HasSubstr("all of Tarsa School’s content"));
}

TEST_F(Manager, AddCoinsCountsUpInTheTab) {
    rig.tapText("Add coins");
    // The host has the full sum at once, while the tab counts up to it and has to be waited for.
    EXPECT_EQ(rig.host().getStars(), 100);
    ASSERT_TRUE(find<CoinTab>());
    rig.waitUntil([] { return findText("100", find<CoinTab>()); }, "the coins");
}

TEST_F(Manager, ResetErasesProgressAndOpenAllEndsTheGuides) {
    // Gives the reset something to erase, so that the 0 below means more than an untouched start.
    rig.host().updateStars(30);
    rig.tapText("Reset");
    waitForNewTitle();
    EXPECT_EQ(rig.host().getStars(), 0);
    EXPECT_EQ(currentUser().getGuideDayStatus(), GuideStatus::NotStarted);
    EXPECT_GT(findPicture("coop_highlight")->opacity(), 0);

    rig.tapText("Open all");
    waitForNewTitle();
    EXPECT_EQ(currentUser().getGuideDayStatus(), GuideStatus::Finished);
    EXPECT_EQ(findPicture("coop_highlight")->opacity(), 0);
    EXPECT_TRUE(rig.journal().hostCalls("setUnlockFishBowl").back()[0].asBool());
    EXPECT_THAT(rig.alertTitles(), ElementsAre("User Progress Reset!", "Cirriculum unlocked!"));
    // One for the first title and one for each of the two reloads.
    EXPECT_THAT(rig.journal().records("curriculumChoice_Begin"), SizeIs(3));
}

// An environment variable that is set for as long as this lives.
class Setting {
public:
    // The last argument replaces a value that is already set. The destructor removes the variable
    // and does not bring an earlier value back. Only the pointer to the name is kept, so the name
    // must outlive this object, as a literal does.
    Setting(const char* name, const char* value) : name_(name) { setenv(name, value, 1); }
    ~Setting() { unsetenv(name_); }

private:
    const char* name_;
};

TEST(ManagerSettings, ComeFromTheEnvironmentAndThePasswordIsNeitherRecordedNorLogged) {
    // Both variables are set before the rig exists, so its host finds them. Locals are destroyed
    // in reverse order, so they outlast the rig as well.
    const Setting taps("TARSA_MANAGER_TAPS", "rlrlrlrl");
    const Setting password("TARSA_MANAGER_PASSWORD", "2468");  // held by no record by chance
    // Gathers every record and every log message in one string. The rig's sink refers to it, so it
    // is declared first and outlives the rig.
    std::string seen;
    MenuRig rig({.review = true, .sink = [&](const Json::Value& entry) { seen += toLine(entry); }});
    setLogSink([&](LogLevel, const std::string& message) { seen += message; });
    rig.skipGuides();
    rig.sitThroughIntro();

    for (const char tap : std::string("rlrlrlrl")) {
        rig.tapPicture(tap == 'l' ? "leaves_left" : "leaves_right");
    }
    rig.tapPicture("main_coop_math");
    rig.answerPrompt("2468", "OK");
    rig.settle();
    EXPECT_TRUE(currentUser().debugMode);
    // Shows that the sink was receiving records; without it, the absence of the password could be
    // due to an empty string.
    EXPECT_THAT(seen, HasSubstr("touchEvent_Begin_End"));
    EXPECT_THAT(seen, Not(HasSubstr("2468")));
}

// A value that no adult could enter would lock them out: it is reported, once, and not taken.
TEST(ManagerSettings, ThatCannotBeEnteredAreReportedAndTheDefaultsServe) {
    // Read before any variable is set here, as the value expected wherever a setting is refused.
    const ManagerSettings defaults = Host().managerSettings();
    struct Case {
        const char* variable;
        const char* value;
        bool taken;
    };
    // The sequences taken are eight letters of l and r; six letters, an x or capitals are refused.
    // A password is four digits, kept as text, so "0042" does not lose its zeros. An empty value
    // counts as refused, not as unset.
    for (const Case& c :
         {Case{"TARSA_MANAGER_TAPS", "rrrrllll", true}, Case{"TARSA_MANAGER_TAPS", "", false},
          Case{"TARSA_MANAGER_TAPS", "lllrrr", false},
          Case{"TARSA_MANAGER_TAPS", "llllrrrx", false},
          Case{"TARSA_MANAGER_TAPS", "LLLLRRRR", false},
          Case{"TARSA_MANAGER_PASSWORD", "0042", true}, Case{"TARSA_MANAGER_PASSWORD", "", false},
          Case{"TARSA_MANAGER_PASSWORD", "123", false},
          Case{"TARSA_MANAGER_PASSWORD", "12a4", false},
          Case{"TARSA_MANAGER_PASSWORD", "12345", false}}) {
        SCOPED_TRACE(fmt::format("{}={}", c.variable, c.value));
        // A refused variable is reported only once, and several rows refuse the same one, so each
        // row has to begin with nothing reported yet.
        resetSingletons();
        std::vector<std::string> warnings;
        setLogSink([&](LogLevel, const std::string& message) { warnings.push_back(message); });
        const Setting setting(c.variable, c.value);
        // The result is dropped on purpose: this first reading gives the warning, and the second,
        // by another Host, must not repeat it.
        Host().managerSettings();
        const ManagerSettings settings = Host().managerSettings();
        const bool isTaps = std::string_view(c.variable) == "TARSA_MANAGER_TAPS";
        const std::string& taken = isTaps ? settings.tapSequence : settings.password;
        EXPECT_EQ(taken, c.taken ? c.value : (isTaps ? defaults.tapSequence : defaults.password));
        if (c.taken) {
            EXPECT_THAT(warnings, IsEmpty());
        } else {
            // Matches a list of exactly one warning, which has to name the variable at fault.
            EXPECT_THAT(warnings, ElementsAre(HasSubstr(c.variable)));
        }
        for (const std::string& warning : warnings) {
            // Every string contains the empty one, so the check would fail for an empty password
            // whatever the warning said. Tap sequences are exempt and may be quoted.
            if (!isTaps && *c.value) {
                EXPECT_THAT(warning, Not(HasSubstr(c.value))) << "a password is never logged";
            }
        }
    }
    // Keeps what the last row left in the singletons from reaching a later test in the same
    // process.
    resetSingletons();
}

}  // namespace
