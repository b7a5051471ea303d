/*
 * Feeds short scripts to the `drive` program and checks the JSON records that it prints and its
 * exit status. `run` puts the script in a file, starts the program with that file as its standard
 * input and returns the whole output. The tests then compare the outputs of several runs or look
 * for pieces of records in them.
 */
#include <gmock/gmock.h>

#include "base/BuildPaths.h"
#include "host/desktop/UserRecords.h"
#include "programs/Process.h"

using testing::HasSubstr;

namespace {

class Drive : public testing::Test {
protected:
    std::string run(const std::string& script, const Process::Words& options = {}, int status = 0) {
        // The shell takes the word after its command text as `$0` and the rest as `$@`. So the
        // script file becomes the input, and `exec` puts `drive` in the shell's place, which makes
        // the exit status the program's own.
        Process::Words command{"sh", "-c", R"(exec "$@" < "$0")", folder.write("script", script),
                               buildpaths::programDir() + "/drive"};
        command.insert(command.end(), options.begin(), options.end());
        Process drive(command);
        EXPECT_EQ(drive.exitStatus(), status) << script;
        return drive.output();
    }

    TempFolder folder;
};

TEST_F(Drive, TheSeedAloneDecidesWhatAScriptPrints) {
    const std::string script = "start Counting 3\nplay wrong\nmonkey 10\ntree\nkeys\n";
    const std::string first = run(script, {"--seed", "5"});
    EXPECT_TRUE(run(script, {"--seed", "5"}) == first);
    // Without this, a program that ignored its seed would pass.
    EXPECT_FALSE(run(script, {"--seed", "6"}) == first);
}

TEST_F(Drive, ABadCommandIsAnErrorAndTheScriptGoesOn) {
    for (const std::string line : {"jump", "wait", "wait -1", "wait 1s", "tap 1 2 3", "tap -5 10",
                                   "start Counting 1.5", "start Nothing 1", "play", "tree x",
                                   "child", "child reads 1", "child reads 0 50", "child sings"}) {
        // The `keys` after the bad line must still be answered, while status 1 reports the error.
        const std::string output = run(line + "\nkeys\n", {}, 1);
        EXPECT_THAT(output, HasSubstr(R"("text":")" + line + ": "));
        EXPECT_THAT(output, HasSubstr(R"("kind":"keys")"));
    }
    // A bad option gives 2, apart from the 1 of a bad command.
    run("", {"--state", folder.write("file")}, 2);
}

TEST_F(Drive, StartingLeavesThePlayThatIsRunning) {
    // The expected status 0 is the whole check. Lines end in \r\n, so a carriage return must not
    // count as part of a word.
    run("start Counting 1\r\nwait 4\r\nstart Counting 2\r\nplay wrong\r\n");
}

// As the level chooser offers them, with what the players play where that differs.
TEST_F(Drive, ListsTheLevelsThatTheChooserOffers) {
    const std::string output = run("wait 3\nlevels\n");
    const std::string levelOne = R"("kind":"levels","levels":[{"level":1,"parameter":""}])";
    EXPECT_THAT(output, HasSubstr(R"({"game":"CompMatching",)" + levelOne + R"(,"t")"));
    EXPECT_THAT(output, HasSubstr(R"({"game":"Comprehension",)" + levelOne +
                                  R"(,"played":[{"level":1,"parameter":")"));
    EXPECT_THAT(output, HasSubstr(R"({"game":"Book","kind":"levels","levels":[{"level":0,)"));
}

// A game that takes its levels as texts starts from what the listing offers, as the level chooser
// starts it, and says so plainly when it is given a text that it does not offer.
TEST_F(Drive, StartsALevelThatTheListingOffersAsAText) {
    // A single word is taken as the text: `3` alone starts level 0 with the text 3, while `0`
    // alone, further down, is refused.
    for (const std::string start : {"start WordKicker 0 3", "start WordKicker 3"}) {
        const std::string output = run(start + "\nplay\n");
        EXPECT_THAT(output, HasSubstr(R"(".func":"game_Begin","0.gameName":"WordKicker",)"
                                      R"("1.gameLevel":0,"2.param":"3")"));
        EXPECT_THAT(output, HasSubstr(R"(".func":"game_End_Complete","0.gameName":"WordKicker")"));
        EXPECT_THAT(output, Not(HasSubstr("ErrorScene")));
    }
    for (const std::string start : {"start WordKicker 0 99", "start WordKicker 0"}) {
        EXPECT_THAT(run(start + "\n", {}, 1), HasSubstr("WordKicker offers no level"));
    }
}

TEST_F(Drive, FindsTheCoinsThatItsStateFolderKeepsForTheUser) {
    // The temporary object is gone at the end of this statement, before either run opens the
    // folder.
    UserRecords(folder / UserRecords::kFileName, "ada").setCoins(4321);
    const std::string script = "wait 5\ntree\n";
    const auto showsThem = HasSubstr(R"("text":"4321")");
    EXPECT_THAT(run(script, {"--state", folder.path, "--user", "ada"}), showsThem);
    EXPECT_THAT(run(script, {"--state", folder.path, "--user", "ben"}), Not(showsThem));
}

}  // namespace
