/*
 * Checks how the sentence bridge reads its markup, keyboards and table, then plays it in a rig
 * with a table and a sheet of spoken lengths written by the test. Building a game already starts
 * level 2 and waits for the first bridge, so a test can drag at once. The gestures come from the
 * player, and what they did is read from the journal's answer lines, the blocks and the lights of
 * the slots.
 */
#include <gmock/gmock.h>

#include "base/Random.h"
#include "core/UserManager.h"
#include "engine/ParticleSystem.h"
#include "games/sentences/SentenceBridgePlayer.h"
#include "rig/WindowShapes.h"
#include "toolkit/GameFrame.h"

namespace {

using namespace sentencebridge_player;
using namespace SentenceBridge;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr char kTable[] = "games/sentencebridge/sentencebridge_level.tsv";

// One line of the level table with its seven cells. "say it" is the key under which the sheet of
// lengths is searched, and the last cell, "y" or "n", says whether capitals can be typed.
std::string row(int level, int sheet, const std::string& markup, const char* capitals = "n",
                const char* language = "en-US") {
    return fmt::format("{}\t{}\t{}\t1\t{}\tsay it\t{}\n", language, level, sheet, markup, capitals);
}

TEST(SentenceBridgeRules, TheMarkupGivesTheBlanksAndTheSecondLine) {
    // Brackets and the @ are not counted in the positions: in "The dogran." the T is 0, "og" gives
    // the two blanks 5 and 6, the line breaks before the "r" at 7, and the full stop is 10.
    const auto problem = parseSentence("[T]he d[og]@ran[.]");
    EXPECT_EQ(problem.text, "The dogran.");
    EXPECT_THAT(problem.blankPositions, ElementsAre(0, 5, 6, 10));
    EXPECT_EQ(problem.lineBreakPosition, 7);
    EXPECT_TRUE(problem.hasLetterBlank);
    EXPECT_FALSE(parseSentence("Yes[,] it is[!]").hasLetterBlank);

    using P = Piece;
    // A piece holds its text, the number of its blank or -1, and its line: 0 when the sentence has
    // one line, -1 for the upper and 1 for the lower of two.
    EXPECT_THAT(cutSentence("a cat.", {2, 5}, -1),
                ElementsAre(P{"a ", -1, 0}, P{"c", 0, 0}, P{"at", -1, 0}, P{".", 1, 0}));
    // A slot at the break begins the lower line, and the text before it closes the upper one.
    EXPECT_THAT(cutSentence("to mud", {3}, 3),
                ElementsAre(P{"to ", -1, -1}, P{"m", 0, 1}, P{"ud", -1, 1}));
    EXPECT_THAT(cutSentence("big dogran", {}, 7),
                ElementsAre(P{"big dog", -1, -1}, P{"ran", -1, 1}));
    // A space at either end of a piece is shown as three; the text between stays as it is.
    EXPECT_EQ(shownText(" "), "   ");
    EXPECT_EQ(shownText(" a"), "   a");
    EXPECT_EQ(shownText("a "), "a   ");
}

TEST(SentenceBridgeRules, KeyboardsAndLengths) {
    const std::string swahili = getKeyboardLayout("sw-TZ", false);
    // The English keyboard has 32 keys, 26 letters and 6 others; 30 is that number without q and
    // x.
    EXPECT_EQ(swahili.size(), 30u);
    EXPECT_EQ(swahili.find_first_of("qx"), std::string::npos);
    EXPECT_EQ(getKeyboardLayout("en-US", true), "ABCDEFGHIJKLMNOPQRSTUVWXYZ '!?,.");
    // Levels are listed for all languages together, in the order of their first row, and the line
    // that starts with # is passed over.
    EXPECT_THAT(levelIDsIn(row(2, 1, "a[b]") + row(1, 1, "[c]", "n", "sw-TZ") + "#x\t9\n"),
                ElementsAre("2", "1"));
}

TEST(SentenceBridgeRules, BadRowsAreLeftOutAndOneWorksheetIsPlayed) {
    testing::internal::CaptureStderr();
    const std::string table = row(2, 1, "[5] cats") + row(2, 1, "[T]he") + "en-US\t2\t1\n" +
                              row(2, 1, "[s]ky") + row(2, 3, "[s]un") +
                              row(2, 3, "[x]", "n", "sw-TZ") + row(2, 1, "a sky");
    const DrawnProblems all = loadData(table, "en-US", 2, true);
    const std::string complaints = testing::internal::GetCapturedStderr();
    EXPECT_THAT(complaints, HasSubstr(":1: \"5\" is no key"));
    EXPECT_THAT(complaints, HasSubstr(":2: the capital \"T\" cannot be typed"));
    EXPECT_THAT(complaints, HasSubstr(":3: a row needs 7 cells"));
    EXPECT_THAT(complaints, HasSubstr(":6: \"x\" is no key"));
    EXPECT_THAT(complaints, HasSubstr(":7: the sentence has no [ ] gap"));
    ASSERT_EQ(all.problems.size(), 2u);
    std::set<int> drawn;
    // One draw shows a single worksheet, so several fixed seeds are tried. Together they must
    // reach both worksheets, and never the number 2, which has no rows.
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        zavedorovu::Random::seed(seed);
        const DrawnProblems one = loadData(table, "en-US", 2, false);
        EXPECT_EQ(one.problems.size(), 1u);
        drawn.insert(one.worksheet);
    }
    EXPECT_THAT(drawn, ElementsAre(1, 3));
    EXPECT_THROW(loadData(table, "en-US", 4, false), std::out_of_range);
}

struct Game : Rig {
    explicit Game(const std::string& rows, const std::string& durations = "say it\t00:00:02.35\n")
        : Rig({.files = {{kTable, rows}, {"sentencebridge/sound/durations.tsv", durations}}}) {
        startAfresh("SentenceBridge", 2);
        waitForBridge(*this, 0);
    }

    SentenceBridgeScene& scene() { return *find<SentenceBridgeScene>(); }
};

// Made smaller in a narrow window, the keyboard still keeps a margin from the window's edges.
TEST(SentenceBridge, TheKeysKeepAMarginFromTheWindowsEdges) {
    for (const auto& [width, height] : kShapes) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        Rig game({.width = width, .height = height, .files = {{kTable, row(2, 1, "a [c]at")}}});
        game.startAfresh("SentenceBridge", 2);
        waitForBridge(game, 0);
        const Rect window = visibleArea(*find<SentenceBridgeScene>());
        // The keys are checked at the left, right and bottom edges; above the keyboard lies the
        // rest of the scene. The small letters and the marks are looked up without touching the
        // capitals.
        for (const char key : getKeyboardLayout("en-US", false)) {
            const Rect box = keyFor(game, key).blockSprite()->worldBox();
            EXPECT_GE(box.minX() - window.minX(), 40) << key;
            EXPECT_GE(window.maxX() - box.maxX(), 40) << key;
            EXPECT_GE(box.minY() - window.minY(), 40) << key;
        }
    }
}

// Only the seconds of a time code count, and a length of half a minute or more is a slip.
TEST(SentenceBridge, ASpokenLengthIsReadAsEveryGameReadsIt) {
    // The minute of "00:01:03.00" is ignored, which leaves 3 seconds. A text that the sheet lacks
    // and a length of 45 seconds both fall back to 2.5.
    const std::pair<std::string, float> cases[] = {{"say it\t00:00:02.35\n", 2.35f},
                                                   {"say it\t00:01:03.00\n", 3},
                                                   {"other\t00:00:01.00\n", 2.5f},
                                                   {"say it\t00:00:45.00\n", 2.5f}};
    for (const auto& [sheet, length] : cases) {
        SCOPED_TRACE(sheet);
        Game game(row(2, 1, "a [c]at"), sheet);
        EXPECT_FLOAT_EQ(game.scene().getCurrentDuration(), length);
        // Only the 45 seconds are complained of; a text that is not in the sheet gets the fallback
        // silently.
        EXPECT_EQ(game.complaints().size(), length == 2.5f && sheet.starts_with("say") ? 1u : 0u);
    }
}

TEST(SentenceBridge, EveryJudgedDropIsRecordedUnderItsBridge) {
    Game game(row(2, 1, "[T]h[e] c[a]t[.]", "y") + row(2, 1, "[a]t"));
    const Vec2 first = slotPlace(*openSlots()[0]);
    drop(game, 't', first);  // a small letter on a capital's slot
    // A move of 120 by 120 is about 170 long, short of the 200 from which a drop is judged, so it
    // leaves no answer line.
    NodeBlock& near = keyFor(game, 'q');
    game.drag(near.getBlockWorldPosition(),
              near.getBlockWorldPosition() + Vec2{120, 120});  // under 200 from its key
    drop(game, 'e', {200, 1700});
    // The open slots are T, e, a and the full stop, so index 3 is the mark. Its slot does not
    // count as hit by a letter, and the answer reads "None".
    drop(game, 'e', slotPlace(*openSlots()[3]));  // a letter over a mark's slot
    game.play();
    const auto lines = game.journal().answerLines();
    const std::string path = "level-2-1/work-1";
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], answerLine("SentenceBridge", path, "t, T"));
    EXPECT_EQ(lines[1], answerLine("SentenceBridge", path, "e, None"));
    EXPECT_EQ(lines[2], answerLine("SentenceBridge", path, "e, None"));
    EXPECT_EQ(lines[3], answerLine("SentenceBridge", path, "T, T"));
    EXPECT_EQ(lines.back(), answerLine("SentenceBridge", "level-2-1/work-2", "a, a"));
    // Three wrong drops by hand, then the player's four right ones on the first bridge and one on
    // the second: 8 lines.
    EXPECT_EQ(lines.size(), 4u + 3 + 1);
}

// The shine about a placed letter is gone by the time the bridge takes the next: its particles lay
// over the sentence's words for a second.
TEST(SentenceBridge, TheShineOfAPlacedLetterIsGoneWhenTheBridgeWaitsAgain) {
    Game game(row(2, 1, "[c]a[t]"));
    drop(game, 'c', slotPlace(*openSlots()[0]));
    game.wait(0.2f);
    const auto shining = [] {
        int particles = 0;
        for (const ParticleSystem* system : findAll<ParticleSystem>()) {
            // A system that has faded out may still hold particles, so only those with a visible
            // colour are counted.
            if (system->displayedColor().a > 0) particles += system->particleCount();
        }
        return particles;
    };
    // Proves that there was a shine to lose; without it the zero below would say nothing.
    EXPECT_GT(shining(), 0);
    game.waitUntil([&] { return game.scene().isInputEnabled(); }, "the next slot");
    EXPECT_EQ(shining(), 0);
}

// A slot lights up while a block is held over it, and goes dark however the block leaves.
TEST(SentenceBridge, WithoutLetterBlanksTheLettersAreDimmedAndACancelledBlockGoesHome) {
    Game game(row(2, 1, "Yes[,] it is[!]"));
    // All gaps here are marks, so the letters are faded and a touch does not pick them up.
    EXPECT_LT(keyFor(game, 'a').alpha(), 0.2f);
    game.down(0, keyFor(game, 'a').getBlockWorldPosition());
    EXPECT_FALSE(keyFor(game, 'a').isHeld());
    game.up(0);
    NodeBlock& comma = keyFor(game, ',');
    game.down(0, comma.getBlockWorldPosition());
    game.move(0, slotPlace(*openSlots()[0]));
    const Node* light = findPicture("selected-effect", openSlots()[0]);
    ASSERT_NE(light, nullptr);
    game.wait(0.2f);
    EXPECT_GT(light->opacity(), 0) << "lit under the block";
    game.cancel(0);
    game.wait(0.3f);
    EXPECT_EQ(comma.blockSprite()->position(), Vec2(0, 0));
    EXPECT_EQ(light->opacity(), 0) << "lit after the block went home";
    // A cancelled touch is not a drop and records no answer. The comma can be dragged again
    // afterwards, and that drop is the single line.
    EXPECT_THAT(game.journal().answerLines(), ElementsAre());
    drop(game, ',', slotPlace(*openSlots()[0]));
    EXPECT_EQ(game.journal().answerLines().size(), 1u);
}

TEST(SentenceBridge, ALevelWithoutBridgesIsAnError) {
    Rig game({.files = {{kTable, row(3, 1, "[a]t")}}});
    game.startAfresh("SentenceBridge", 2);
    game.waitForErrorScreen();
}

TEST(SentenceBridge, ACarThatCannotBeDrawnIsAnErrorThatCanBeLeft) {
    // With a picture of the car hidden, the game has to end on the error screen, and going back
    // from there must leave the game.
    Rig game({.hidden = {"SentenceBridge/car-sweat-01.png"}});
    game.launch("SentenceBridge", 1);
    game.waitForErrorScreen();
    game.backOut();
    EXPECT_FALSE(game.isPlaying());
}

}  // namespace
