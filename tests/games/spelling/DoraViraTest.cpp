/*
 * Runs the falling-words game on level files written inside the tests and checks what it makes of
 * them. Most tests start level 3, wait for words to fall, tap keys on the on-screen keyboard, then
 * read the outcome from the journal's sounds and answer lines or from the nodes on screen. Waiting
 * comes before typing, because a text is judged against the words falling at that moment. Two
 * tests deal with the file itself: how a level's settings are found, and which files end in the
 * error screen.
 */
#include <gmock/gmock.h>

#include "games/spelling/DoraViraPlayer.h"
#include "games/spelling/fallingwords/DoraVira.h"
#include "rig/WindowShapes.h"
#include "toolkit/Reach.h"
#include "toolkit/ZaveDorovuBackButton.h"

namespace {

using namespace doravira_player;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The text stands in for the game's own level file, so a test depends on no setting but those it
// writes and the built-in ones.
RigOptions withLevelFile(const std::string& text) {
    return {.files = {{"games/doravira/doravira.json", text}}};
}

// Starts level 3, which has these members besides its number.
struct Game : Rig {
    // The members are spliced in behind a comma, so they must be at least one JSON member, without
    // outer braces: an empty text would leave a trailing comma and break the file.
    explicit Game(const std::string& members)
        : Rig(withLevelFile(R"({"levels": [{"level_number": 3, )" + members + "}]}")) {
        start("DoraVira", 3);
        // What the start itself records is dropped, so that tests can compare the whole list of
        // sounds and answers.
        journal().clear();
    }

    // Looks only under the typing line, as a falling bubble may show the same text.
    Node* onTheLine(const std::string& text) { return findText(text, find<ActiveTextNode>()); }
};

// The work number is the count of hits before this answer. A miss does not raise it: a miss, a hit
// and another hit give work-0, work-0 and work-1.
std::string answer(int hits, const std::string& answers) {
    return answerLine("DoraVira", fmt::format("level-3-0/work-{}", hits), answers);
}

TEST(DoraViraLevels, ASettingIsTheLevelsOwnOrTheDefaultOrBuiltIn) {
    const Rig rig(withLevelFile(R"({
        "defaults": {"target_hit_count": 4, "prelude_duration": 1, "words": ["cat", "tea"]},
        "levels": [{"level_number": 2, "prelude_duration": 3, "word_regen_cooltime": -1,
                    "words": ["it's", "No", "", "it's"]},
                   {"level_number": 1}, {"level_number": 1, "target_hit_count": 9}]})"));
    // Level 3 is offered though the file has no entry for it, and level 1 once though it has two.
    EXPECT_THAT(DoraVira::getCandidateLevelIDs(), ElementsAre(1, 2, 3));

    const Worksheet first = Worksheet::forLevelID(1);
    // The first of the two entries for level 1 counts, and it sets nothing: the 4 comes from the
    // defaults, not the 9 of the second entry.
    EXPECT_EQ(first.TargetHitCount, 4);
    EXPECT_EQ(first.PreludeDuration, 1);
    // Neither the level nor the defaults set this, so it is the built-in value.
    EXPECT_EQ(first.TargetFallingDuration, 10);
    // The letters of "cat" and "tea", each once and in order.
    EXPECT_THAT(first.EnabledSymbols, ElementsAre("a", "c", "e", "t"));

    const Worksheet second = Worksheet::forLevelID(2);
    EXPECT_EQ(second.PreludeDuration, 3);
    // The file's -1 is raised to 0.
    EXPECT_EQ(second.WordRegenCooltime, 0);
    // The level's words replace the default ones. "No" and the empty word are dropped, while a
    // word given twice stays twice.
    EXPECT_THAT(second.Words, ElementsAre("it's", "it's"));
    EXPECT_THAT(rig.complaints(), testing::Contains(HasSubstr("\"No\" cannot be typed")));
}

TEST(DoraViraLevels, ALevelThatCannotBeWonShowsTheErrorScreen) {
    // Besides the cases named below: no text, a list at the top, a file cut short, no level 3, no
    // words, a word that cannot be typed, a count that is no number, and a fall that takes no
    // time.
    const char* const files[] = {
        "",
        "[1]",
        R"({"levels": [{"level_number": 3, "words": ["a"]})",
        R"({"levels": [7, {"level_number": 2, "words": ["a"]}]})",
        R"({"levels": [{"level_number": 3}]})",
        R"({"levels": [{"level_number": 3, "words": ["A"]}]})",
        R"({"levels": [{"level_number": 3, "words": ["a"], "target_hit_count": "x"}]})",
        R"({"levels": [{"level_number": 3, "words": ["a"], "target_falling_duration": 0}]})",
        // Won without being played, or never.
        R"({"levels": [{"level_number": 3, "words": ["a"], "target_hit_count": 0}]})",
        R"({"levels": [{"level_number": 3, "words": ["a"], "target_hit_count": 2147483647}]})",
        R"({"levels": [{"level_number": 3, "words": ["a"], "target_hit_count": 1e38}]})",
        R"({"defaults": {"word_regen_cooltime": 5000}, "levels": [{"level_number": 3,
            "words": ["a"]}]})",
        R"({"levels": [{"level_number": 3, "words": ["a"], "target_falling_duration": 1e38}]})",
        // Defaults that are no object.
        R"({"defaults": 7, "levels": [{"level_number": 3, "words": ["a"]}]})",
    };
    for (const char* file : files) {
        Rig rig(withLevelFile(file));
        // Listing the levels must survive a file that cannot be played, even one that does not
        // parse.
        EXPECT_NO_THROW(DoraVira::getCandidateLevelIDs()) << file;
        rig.start("DoraVira", 3);
        EXPECT_TRUE(rig.showsErrorScreen()) << file;
        EXPECT_THAT(rig.complaints(), testing::Contains(HasSubstr("doravira.json"))) << file;
    }
}

TEST(DoraVira, HitsAndMissesAreHeardShownAndRecorded) {
    Game game(R"("words": ["cat"], "target_hit_count": 2)");
    waitForWords(game);
    // Only the letters of "cat" are enabled. The c begins it, but "ct" begins no falling word, so
    // the t makes the miss.
    tapKeys(game, "xct");  // the x is disabled
    EXPECT_TRUE(game.onTheLine("ct"));
    game.wait(1.1f);
    EXPECT_FALSE(game.onTheLine("ct"));

    tapKeys(game, "cat");
    EXPECT_TRUE(findText("1 / 2") && game.onTheLine("cat") && find<TargetDummyNode>());
    const auto key = HasSubstr("key_input");
    // The x is silent, and the t that misses sounds text_miss in place of key_input. The key that
    // completes the word sounds as a key first, then the word's voice follows.
    EXPECT_THAT(game.journal().sounds(),
                ElementsAre(key, HasSubstr("text_miss"), key, key, key, "WordVoice/cat.m4a"));
    game.wait(0.6f);
    EXPECT_FALSE(game.onTheLine("cat") || find<TargetDummyNode>());
    EXPECT_EQ(find<RocketNode>()->position(), Vec2(1280, 835));

    // The game's registered player types the second word, which brings the count to its target of
    // 2 and adds the work-1 line.
    game.play();
    EXPECT_THAT(
        game.journal().answerLines(),
        ElementsAre(answer(0, "'ct', None"), answer(0, "'cat', 'cat'"), answer(1, "'cat', 'cat'")));
}

TEST(DoraVira, AKeyCountsAsItGoesDownAndAWordWithoutAVoiceRings) {
    Game game(R"("words": ["qx"])");
    waitForWords(game);
    // The finger stays down while the line is checked, so the letter cannot have come from the
    // release.
    game.down(0, find<KeyboardNode>()->KeyNodes.at("q")->worldBox().middle());
    EXPECT_TRUE(game.onTheLine("q"));
    game.up(0);
    tapKeys(game, "x");
    EXPECT_THAT(game.journal().answerLines(), ElementsAre(answer(0, "'qx', 'qx'")));
    EXPECT_THAT(game.journal().sounds().back(), HasSubstr("text_hit."));
}

TEST(DoraVira, TheNextWordMayBeBegunWhileTheHitOneIsStillOnTheLine) {
    Game game(R"("words": ["cat", "dog"])");
    waitForWords(game, 2);
    // The d follows the hit at once. It must still be there when "og" comes half a second later,
    // or the second answer would not read 'dog'.
    tapKeys(game, "catd");
    game.wait(0.5f);
    tapKeys(game, "og");
    EXPECT_THAT(game.journal().answerLines(),
                ElementsAre(answer(0, "'cat', 'cat'"), answer(1, "'dog', 'dog'")));
}

TEST(DoraVira, ABubbleThatLandsRightAfterAHitDoesNotMakeItAMiss) {
    Game game(R"("words": ["a", "b", "c"])");
    // Words are listed oldest first, so this is the newest, and hitting it leaves the oldest
    // bubble to land by itself.
    const std::string word = waitForWords(game, 3).back();
    const auto& oldest = game.waitFor<TargetTextNode>();
    // A fall takes 10 seconds by default, so about 0.2 are left: time to type one letter, while
    // the 0.25 waited below runs past the landing.
    game.waitUntil([&] { return oldest.Clock.value > 9.8f; }, "the end of its fall");
    tapKeys(game, word);
    ASSERT_TRUE(oldest.parent());
    game.wait(0.25f);

    EXPECT_FALSE(oldest.parent());
    EXPECT_THAT(game.journal().answerLines(),
                ElementsAre(answer(0, fmt::format("'{0}', '{0}'", word))));
}

TEST(DoraVira, ATextIsAMissOnceAllTheWordsThatItBeginsHaveLanded) {
    Game game(R"("words": ["cat", "car"], "word_regen_cooltime": 1, "target_falling_duration": 3)");
    waitForWords(game, 2);
    tapKeys(game, "ca");
    // With no words left to draw from, no new bubble can keep "ca" alive after these two.
    game.waitFor<DoraViraScene>().Words.update({});
    const auto& oldest = game.waitFor<TargetTextNode>();
    game.waitUntil([&] { return !oldest.parent(); }, "the first landing");
    EXPECT_LT(oldest.position().distance({oldest.StartPosition.value.x, 650}), 0.1);
    EXPECT_THAT(game.journal().answerLines(), IsEmpty());

    // The bubbles came a second apart, so 1.2 seconds take in the second landing, after which "ca"
    // leads to no falling word.
    game.wait(1.2f);
    EXPECT_THAT(game.journal().answerLines(), ElementsAre(answer(0, "'ca', None")));
}

TEST(DoraVira, OnlyTheLastBubbleToLandWithNothingTypedIsAMiss) {
    Game game(R"("words": ["a", "b"], "word_regen_cooltime": 1, "target_falling_duration": 3)");
    waitForWords(game, 2);
    game.waitFor<DoraViraScene>().Words.update({});
    const auto& oldest = game.waitFor<TargetTextNode>();
    const auto landed = HasSubstr("target_death");

    game.waitUntil([&] { return !oldest.parent(); }, "the first landing");
    // While another bubble still falls, a landing is followed by key_input. The last landing below
    // brings text_miss and an answer line with an empty text.
    EXPECT_THAT(game.journal().sounds(), ElementsAre(landed, HasSubstr("key_input")));
    game.journal().clear();
    game.waitUntil([] { return !find<TargetTextNode>(); }, "the last landing");
    EXPECT_THAT(game.journal().sounds(), ElementsAre(landed, HasSubstr("text_miss")));
    EXPECT_THAT(game.journal().answerLines(), ElementsAre(answer(0, "'', None")));
}

TEST(DoraVira, WordsComeAfterThePreludeAndNoneFallsTwiceAtOnce) {
    Game game(R"("words": ["a", "b"], "prelude_duration": 5)");
    const auto& scene = game.waitFor<DoraViraScene>();
    waitForWords(game);
    // The prelude of 5 is cut to the built-in pause of 2, and the next word comes one pause later,
    // at 4.
    EXPECT_NEAR(scene.Clock.value, 2, 0.05) << "a prelude is never longer than the pause";
    waitForWords(game, 2);
    EXPECT_NEAR(scene.Clock.value, 4, 0.05);
    // This runs to about 9, past the pauses ending at 6 and 8. Both words still fall, the first
    // until about 12, so neither may come again.
    game.wait(5);
    EXPECT_THAT(scene.fallingWords(), testing::UnorderedElementsAre("a", "b"));
}

TEST(DoraVira, ABubbleIsNotBornOverOneThatCameJustBefore) {
    // Bubbles come faster than they fall their own height, so that a new one may land on the last.
    Game game(R"("words": ["a", "b", "c", "d", "e"], "prelude_duration": 0,
                  "word_regen_cooltime": 0.5, "target_falling_duration": 30)");
    // The fifth bubble comes after some 2 seconds of a 30-second fall, so none has landed yet.
    waitForWords(game, 5);
    const std::vector<TargetTextNode*> bubbles = findAll<TargetTextNode>();
    ASSERT_EQ(bubbles.size(), 5u);
    for (std::size_t i = 0; i < bubbles.size(); ++i) {
        for (std::size_t j = i + 1; j < bubbles.size(); ++j) {
            const Rect a = bubbles[i]->worldBox(), b = bubbles[j]->worldBox();
            // Boxes may touch at their edges: up to a twentieth of the first one's area is let
            // pass.
            EXPECT_LT(a.overlapArea(b), 0.05f * a.size.width * a.size.height)
                << bubbles[i]->TitleText.value << " and " << bubbles[j]->TitleText.value;
        }
    }
}

// Clear of the margin along the window's upper edge, too, from the moment that they come: a word
// is typed as soon as it can be read.
TEST(DoraVira, BubblesFallWhollyInTheWindowBesideTheBackArrowAndTheCounter) {
    // Far more bubbles than the sky holds apart, so that many are born where there is least room.
    const std::string level = R"({"levels": [{"level_number": 3, "prelude_duration": 0,
        "word_regen_cooltime": 0.2, "target_falling_duration": 30,
        "words": ["a", "b", "c", "d", "e", "f", "g", "h", "i", "j"]}]})";
    for (const auto& [width, height] : kShapes) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        RigOptions options = withLevelFile(level);
        options.width = width;
        options.height = height;
        Rig rig(options);
        rig.start("DoraVira", 3);
        waitForWords(rig, 10);
        const Rect arrow = find<ZaveDorovuBackButton>()->worldBox();
        // The level sets no target, so the counter shows the built-in 10, with no hit yet.
        const Rect counter = findText("0 / 10")->worldBox();
        for (const TargetTextNode* bubble : findAll<TargetTextNode>()) {
            const Rect box = bubble->worldBox();
            // The arrow and the counter bound a bubble sideways at any height, not just beside
            // them, so it cannot pass behind either as it falls.
            EXPECT_GE(box.minX(), std::max(0.0f, arrow.maxX())) << bubble->TitleText.value;
            EXPECT_LE(box.maxX(), std::min(winSize().width, counter.minX()))
                << bubble->TitleText.value;
            EXPECT_LE(box.maxY(), winSize().height - windowMarginInWorld())
                << bubble->TitleText.value;
        }
    }
}

}  // namespace
