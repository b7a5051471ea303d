/*
 * Tests bird phonics: how its table is read, whether the pack's own table holds together, and how
 * breads are dragged, eaten and recorded. Most scene tests build a Game on their own rows, start
 * level 2, wait for the breads and feed them through the player's gestures. They then compare the
 * journal's answer lines with the drops made. Starting is a step of its own, so the user can be
 * set up between building the rig and launching the game.
 */
#include <gmock/gmock.h>

#include "core/UserManager.h"
#include "games/sentences/BirdPhonicsPlayer.h"

namespace {

using namespace birdphonics_player;
using namespace zavedorovu::birdphonics;
using testing::ElementsAre;
using testing::HasSubstr;
using Bread = BirdPhonicsScene::Bread;

constexpr char kTablePath[] = "games/birdphonics/birdphonics_level.tsv";

// A row of level `level` and worksheet `sheet`: sun and sock go to the blue bird, mop and map to
// the red one.
std::string row(int level, int sheet, std::string_view lastKey = "red") {
    // Six cells for the row and four for each of the four words make the 22 that a row needs. Only
    // the bird of "map" can be changed; a key that no bird has spoils the whole row.
    return fmt::format(
        "en\t{}\t{}\t\tphonic_s.m4a\tphonic_m.m4a\tsun\tw.m4a\tblue\t1\tmop\tw.m4a\tred\t1\t"
        "sock\tw.m4a\tblue\t1\tmap\tw.m4a\t{}\t1\n",
        level, sheet, lastKey);
}

struct Game : Rig {
    explicit Game(const std::string& rows, bool debug = false)
        : Rig({.debug = debug, .files = {{kTablePath, rows}}}) {}
    // Gives back the game, so that play() can follow in the same expression.
    Game& starting() {
        startAfresh("BirdPhonics", 2);
        return *this;
    }
    static Bread& bread(std::string_view word) {
        return *findIf<Bread>([word](const Bread& bread) { return bread.word() == word; });
    }
};

TEST(BirdPhonicsRules, LettersAreMarkedByTheirPlaces) {
    EXPECT_TRUE(isHighlighted("1,2", 1));
    EXPECT_TRUE(isHighlighted("1,2", 2));
    EXPECT_FALSE(isHighlighted("1,2", 3));
    EXPECT_FALSE(isHighlighted("1, 2", 2));  // the item is " 2"
    EXPECT_FALSE(isHighlighted("", 1));
    // The item is compared as a whole: "12" marks the twelfth letter, not the first and second.
    EXPECT_TRUE(isHighlighted("12", 12));
}

TEST(BirdPhonicsRules, LevelsAreListedInTheOrderOfTheirFirstRows) {
    // Level 2 comes back in the third row and is listed once, at its first place. The row that
    // begins with "#" adds no level.
    EXPECT_THAT(levelIDsIn(row(2, 1) + row(1, 1) + row(2, 2) + "#\t9\n" + row(3, 1)),
                ElementsAre(2, 1, 3));
}

TEST(BirdPhonics, EveryBreadOfThePackMarksTheLettersOfItsBirdsSound) {
    // No table is given here, so the pack's own is read.
    Rig rig;
    int breads = 0;
    for (const auto& [key, sheets] : LevelData::defaultData()) {
        for (const auto& [id, sheet] : sheets) {
            for (const Problem& problem : sheet) {
                for (std::size_t n = 0; n < problem.words.size(); ++n) {
                    const auto& [birdKey, word] = problem.words[n];
                    std::string marked;
                    // Places count from 1 and the letters of a string from 0. In "ship", "1,2"
                    // marks s and h, which together must name the sound "phonic_sh.m4a".
                    for (int place = 1; place <= int(word.size()); ++place) {
                        if (isHighlighted(problem.highlights[n], place)) marked += word[place - 1];
                    }
                    const int bird = birdKey == kBirdKeys[0] ? 0 : 1;
                    // The sound's file is named after its letters, as "phonic_sh.m4a".
                    EXPECT_EQ("phonic_" + marked + ".m4a", problem.birdSounds[bird])
                        << "level " << key.second << ", " << word << " marks "
                        << problem.highlights[n];
                    ++breads;
                }
            }
        }
    }
    // Without a single bread the loops would pass having compared nothing.
    EXPECT_GT(breads, 0);
    EXPECT_THAT(rig.complaints(), testing::IsEmpty()) << "a row was left out";
}

TEST(BirdPhonics, EveryDropIsRecordedAndOnlyItsOwnBirdEatsABread) {
    // Two rows of one worksheet are two problems, so the scene has a second one to go on to once
    // all four breads are eaten.
    Game game(row(2, 1) + row(2, 1));
    game.starting();
    waitForBreads(game, 0);
    feed(game, Game::bread("sun"), otherBird(Game::bread("sun")));
    EXPECT_FALSE(Game::bread("sun").isEaten());
    for (const char* word : {"sun", "mop", "sock", "map"}) {
        feed(game, Game::bread(word), *Game::bread(word).bird);
    }
    // A meal ends two seconds after its drop; the player waited half a second after the last.
    const auto& scene = *find<BirdPhonicsScene>();
    // 0.5 + 1.4 = 1.9 s after the last drop its meal is still going on, and at 2.1 s it is over. A
    // bread is marked as eaten earlier than it is counted.
    game.wait(1.4f);
    EXPECT_EQ(scene.eatenCount(), 3);
    game.wait(0.2f);
    EXPECT_EQ(scene.eatenCount(), 4);
    waitForBreads(game, 1);
    EXPECT_THAT(game.journal().answerLines(),
                ElementsAre(answerLine("BirdPhonics", "level-2-1/work-0", "sun, None"),
                            answerLine("BirdPhonics", "level-2-1/work-0", "sun, sun"),
                            answerLine("BirdPhonics", "level-2-1/work-0", "mop, mop"),
                            answerLine("BirdPhonics", "level-2-1/work-0", "sock, sock"),
                            answerLine("BirdPhonics", "level-2-1/work-0", "map, map")));
    EXPECT_THAT(game.journal().spoken(), testing::Contains("sun"));
}

TEST(BirdPhonics, WithEveryWorksheetEachRecordNamesItsOwn) {
    Game game(row(2, 1) + row(2, 2) + row(3, 1), /*debug=*/true);
    // Set before the start, so that the level is launched with every worksheet.
    currentUser().worksheetAllMode = true;
    game.starting().play();
    const auto lines = game.journal().answerLines();
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], answerLine("BirdPhonics", "level-2-1/work-0", "sun, sun"));
    EXPECT_THAT(lines[4], HasSubstr("/BirdPhonics/level-2-2/work-1"));
}

TEST(BirdPhonics, OneBreadIsHeldAtATimeAndACancelledOneGoesHomeUnjudged) {
    Game game(row(2, 1));
    game.starting();
    waitForBreads(game, 0);
    Bread& sun = Game::bread("sun");
    Bread& mop = Game::bread("mop");
    game.down(0, sun.worldBox().middle());
    // The first finger already holds "sun", so this one picks up nothing, and its moves and its
    // release over the bird must leave "mop" at home.
    game.down(1, mop.worldBox().middle());
    game.move(1, sun.bird->worldBox().middle());
    game.move(0, sun.bird->worldBox().middle());
    EXPECT_TRUE(sun.bird->isChirping());
    // Cancelled right over its own bird, where letting go would have fed it. No answer line may
    // come of it.
    game.cancel(0);
    game.up(1);
    game.waitUntil([&] { return sun.actionCount() == 0; }, "the bread at home");
    EXPECT_EQ(sun.position(), sun.home);
    EXPECT_EQ(mop.position(), mop.home);
    EXPECT_FALSE(sun.bird->isChirping());
    EXPECT_THAT(game.journal().answerLines(), ElementsAre());
    // With both fingers gone a bread can be held again.
    feed(game, mop, *mop.bird);
    EXPECT_TRUE(mop.isEaten());
}

TEST(BirdPhonics, BadRowsAreSkippedAndALevelWithoutAnyIsAnError) {
    {
        // The unknown bird and the row of four cells are left out. The good row then becomes the
        // first problem, work-0, as skipped rows take no number.
        Game game(row(2, 1, "green") + "en\t2\t1\tshort\n" + row(2, 3));
        game.starting();
        EXPECT_THAT(game.complaints(),
                    ElementsAre(HasSubstr(".tsv:1: no bird answers to \"green\""),
                                HasSubstr(".tsv:2: a row needs 22 cells")));
        game.play();
        EXPECT_THAT(game.journal().answerLines()[0], HasSubstr("level-2-3/work-0"));
    }
    // The row is good but belongs to level 3, so level 2 has no problem to show.
    Game game(row(3, 1));
    game.startAfresh("BirdPhonics", 2);
    game.waitForErrorScreen();
}

}  // namespace
