/*
 * Checks the shape matching game from its table to its board. The first tests load level tables
 * from text without a running game and look at the groups, the logged complaints and the faces
 * chosen for a pair of cards. The later ones run the game in a rig, join cards with one or two
 * fingers, and read the journal, the clock and the nodes on the stage. The last two deal from the
 * game's own table, with several seeds, to measure how names fit on the cards.
 */
#include <gmock/gmock.h>

#include "games/matching/ShapeMatchingPlayer.h"
#include "rig/Search.h"
#include "support/BareApp.h"

namespace {

using namespace shapematching_player;
using namespace ShapeMatching;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

constexpr char kTablePath[] = "shapematching/shapematching_levels.tsv";

// Three shapes and the sets of the special rules. "Advanced" gives every shape a value under
// "Advanced_3D"; "None" keeps one out of a set.
constexpr char kShapes[] =
    "4 2 1 4  Shape_Key  Sides Faces  en-US  Basic Basic_3D Advanced Advanced_3D\n"
    "square   4    None  square          1    None  a  None\n"
    "triangle 3    None  right_triangle  2    None  b  2D\n"
    "cube     None 6     cube            None 1     c  3D\n"
    "circle   None None  circle          10   None  None None\n";

std::string tableWith(const std::string& records) {
    return std::string(kShapes) + records;
}

struct ShapeTables : BareApp {
    ShapeTables() { addCurriculum("en"); }
};

TEST_F(ShapeTables, ShapesAreGroupedByTheirValuesAndBadRecordsAreLeftOut) {
    const LevelData data(
        "t.tsv",
        tableWith("en-US 2 1 1  2 NO Basic  Name 1 large 0  Name N/A N/A 0\n"
                  "en-US 2 1 2  4 NO Basic  Name 1 large 0  Name N/A N/A 0\n"  // 3 groups only
                  "en-US 2 1 2  1 NO Shiny  Name 1 large 0  Name N/A N/A 0\n"
                  "en-US 2 1 2  1 NO Basic  Attribute 1 large 0  Name N/A N/A 0\n"  // no number
                                                                                    // pictures here
                  "en-US 2 1 2  1 NO Basic  Picture 1 huge 0  Name N/A N/A 0\n"
                  "en-US 2 2 1  1 NO Basic_3D  Name 1 large 0  Name N/A N/A 0\n"
                  "en-US 2 1 3  1 NO Basic"));  // fmt: cut short
    EXPECT_THAT(
        data.shapeGroups.at("Basic"),
        ElementsAre(std::pair<const std::string, std::vector<std::string>>{"1", {"square"}},
                    std::pair<const std::string, std::vector<std::string>>{"10", {"circle"}},
                    std::pair<const std::string, std::vector<std::string>>{"2", {"triangle"}}));
    EXPECT_FALSE(data.shapeGroups.at("Advanced_3D").contains("None"));
    const auto& sheets = data.sheetsFor("sw-TZ", 2);
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(sheets.at(1).size(), 1);
    EXPECT_EQ(sheets.at(2).problemByID(1).pieces.front().groupColumn, "Basic_3D");
    EXPECT_THAT(data.levelIDsFor("sw-TZ"), ElementsAre(2));  // English's, as it has none
    EXPECT_THAT(
        logLines,
        ElementsAre(StartsWith("t.tsv:7: 4 pairs, but the set Basic has 3"),
                    StartsWith("t.tsv:8: the set Shiny is no column"),
                    StartsWith("t.tsv:9: ShapeMatching/Images/matchinggame_numbers_type1_4"),
                    StartsWith("t.tsv:10: ShapeMatching/Images/matchinggame_square_1_huge"),
                    StartsWith("t.tsv:12: the problem is cut short")));
    // A worksheet number of 0 is not skipped with a log line like the bad records above: the
    // constructor throws.
    EXPECT_THROW(
        LevelData("t.tsv", tableWith("en-US 2 0 1  1 NO Basic  Name 1 large 0  Name 1 large 0")),
        std::out_of_range);
    // When the key column's heading is not the expected word, no shape is read.
    EXPECT_TRUE(LevelData("t.tsv", "4 2 1 4 Shape_Kee").shapes.empty());

    // Only the groups that a record deals need their faces: the circle has no count.
    addFile("ShapeMatching/Images/matchinggame_numbers_type1_4.png", "");
    // Emptied so that the next expectation sees only the messages of the table loaded below.
    logLines.clear();
    const LevelData counts(
        "t.tsv", tableWith("en-US 3 1 1  1 NO Basic  Attribute 1 large 0  Name N/A N/A 0\n"
                           "en-US 3 1 2  2 NO Basic  Attribute 1 large 0  Name N/A N/A 0\n"));
    EXPECT_EQ(counts.sheetsFor("en-US", 3).at(1).size(), 1);
    EXPECT_THAT(logLines, ElementsAre(StartsWith("t.tsv:7: circle has no count")));
    // The header's second number says how many count columns follow, 2 in the table above. The
    // largest 32-bit int would overflow once anything is added to it, and the result must simply
    // be no shapes.
    EXPECT_TRUE(LevelData("t.tsv", "4 2147483647 1 4 Shape_Key a b").shapes.empty());
}

// Holds the shapes without any level records, since these tests pass the rules for a pair of cards
// in directly.
struct FaceRules : ShapeTables {
    LevelData data{"t.tsv", kShapes};
    OptionLists options;

    // Each of a and b gives one card's kind, colour, size and turn, as in "Picture 1 large 15".
    // Together with the leading "1 NO" and the set, they form the part of a table record that
    // follows its problem number, so the record reader itself is used.
    CardFaces facesOf(const std::string& set, const std::string& a, const std::string& b,
                      const std::string& shape = "square") {
        std::istringstream row("1 NO " + set + " " + a + " " + b);
        return pickCards(data, Piece::fromInputStream(row), shape, options);
    }
};

TEST_F(FaceRules, FacesNameTheirPictureOrSayWhatTheyShow) {
    EXPECT_EQ(generateCardImageFilename(data, "triangle", "Picture", "2", "small"),
              "matchinggame_triangle_2_small.png");
    // N/A leaves its part out of the name: with colour 2 and size small the file ends in
    // "_2_small", with neither it is the shape alone.
    EXPECT_EQ(generateCardImageFilename(data, "triangle", "Picture", "N/A", "N/A"),
              "matchinggame_triangle.png");
    EXPECT_EQ(generateCardImageFilename(data, "triangle", "Object", "1", "large"),
              "matchinggame_triangle_object.png");
    // A count is not a file name but a text made of the number and its column's heading. The
    // triangle has 3 under Sides and None under Faces, so the sides are taken.
    EXPECT_EQ(generateCardImageFilename(data, "triangle", "Attribute", "1", "large"), "3 Sides");
    EXPECT_EQ(generateCardImageFilename(data, "circle", "Attribute", "1", "large"), "");
    // A name face carries the shape's key, "triangle", and not the English word "right_triangle"
    // from the language column.
    EXPECT_EQ(generateCardImageFilename(data, "triangle", "Name", "1", "large"), "triangle");

    // The word is put in lower case and loses its plural ending only for the number 1, so 0 keeps
    // "sides". A face that does not start with a count, such as "square", gives -1 and no word.
    const std::tuple<std::string, int, std::string> counts[] = {{"4 Sides", 4, "sides"},
                                                                {"1 Faces", 1, "face"},
                                                                {"0 Sides", 0, "sides"},
                                                                {"1 SideFace", 1, "face"},
                                                                {"square", -1, ""}};
    for (const auto& [face, number, word] : counts) {
        EXPECT_EQ(countFaceOf(face).number, number) << face;
        EXPECT_EQ(countFaceOf(face).word, word) << face;
    }
}

TEST_F(FaceRules, CardsThatBothDrawTheirColourSizeOrTurnNeverDrawTheSame) {
    // The values are drawn at random, so a single round could differ by luck. Twenty rounds make a
    // missing rule very likely to show.
    for (int i = 0; i < 20; ++i) {
        const CardFaces both =
            facesOf("Basic", "Picture Random Random Random", "Picture Random Random Random");
        EXPECT_NE(both.filenameA, both.filenameB);
        EXPECT_NE(both.rotationA, both.rotationB);
        // The first 22 characters reach just past a colour of one digit: "matchinggame_square_1_"
        // is exactly that long. This shows that the colours differ, and not only the sizes at the
        // end of the name.
        EXPECT_NE(both.filenameA.substr(0, 22), both.filenameB.substr(0, 22));  // the colour
    }
    // Values that the record fixes are used as they stand. Only Random ones are drawn.
    const CardFaces fixed = facesOf("Basic", "Picture 1 large 15", "Picture 2 small 0");
    EXPECT_EQ(fixed.rotationA, 15);
    EXPECT_EQ(fixed.rotationB, 0);
    EXPECT_EQ(fixed.filenameB, "matchinggame_square_2_small.png");
}

TEST_F(FaceRules, SolidsShowTheirSizeByScaleAndTheMixedSetHasNeitherColourNorSize) {
    const CardFaces solid = facesOf("Basic_3D", "Picture 1 medium 0", "Picture 2 small 0", "cube");
    // The size is missing from a solid's file name and comes back as a scale instead, 0.7 for
    // medium and 0.5 for small. The colour stays in the name.
    EXPECT_EQ(solid.filenameA, "matchinggame_cube_1.png");
    EXPECT_EQ(solid.filenameB, "matchinggame_cube_2.png");
    EXPECT_FLOAT_EQ(solid.scaleA, 0.7f);
    EXPECT_FLOAT_EQ(solid.scaleB, 0.5f);
    // "None" is a value of the 3D column too.
    const CardFaces mixed = facesOf("Advanced", "Picture 1 large 0", "Picture Random small 0");
    // The record asks for colour 1 and large on one card, a random colour and small on the other,
    // yet both get the same plain picture. The rule that two cards differ therefore does not reach
    // this set.
    EXPECT_EQ(mixed.filenameA, "matchinggame_square.png");
    EXPECT_EQ(mixed.filenameB, "matchinggame_square.png");
}

TEST_F(FaceRules, AProblemDealsOneShapeOfEachGroupInTheOrderOfTheirValues) {
    // The order follows the text keys "1", "10", "2", hence square, circle, triangle. Each group
    // holds one shape here, so the random choice within a group cannot change the result. A set
    // that does not exist deals nothing.
    EXPECT_THAT(chooseProblemShapes(data, "Basic"), ElementsAre("square", "circle", "triangle"));
    EXPECT_THAT(chooseProblemShapes(data, "Shiny"), IsEmpty());
}

// Level 2, worksheet 1: one problem of the square, the triangle and the circle, then another.
struct Game : Rig {
    // The first problem deals pair 0 as the square, pair 1 as the circle and pair 2 as the
    // triangle, in the order of the group keys. The second has the square alone, as pair 0.
    explicit Game(const std::string& records =
                      "en-US 2 1 1  3 NO Basic  Picture 1 large 0  Name N/A N/A 0\n"
                      "en-US 2 1 2  1 NO Basic  Picture 1 large 0  Name N/A N/A 0\n")
        : Rig(withTable(tableWith(records))) {
        startAfresh("ShapeMatching", 2);
        // Drops whatever the start has written, so that the expected answers and names begin with
        // the test's first gesture.
        journal().clear();
    }

    static RigOptions withTable(const std::string& table) {
        RigOptions options;
        options.files[kTablePath] = table;
        // Only the triangle's name is given a length, 2.35 seconds, which the timing test counts
        // on.
        options.files["shapematching/sound/durations.tsv"] = "right_triangle\t00:00:02.35\n";
        return options;
    }

    // Pairs count from 0 and sides from 1. The call waits for loose cards first, so after a
    // problem's last pair it finds the cards of the next problem.
    ShapeMatchingCard& card(int pair, int side) {
        for (ShapeMatchingCard* card : looseCards(waitForCards(*this))) {
            if (card->pairIndex() == pair && card->side() == side) return *card;
        }
        throw Stuck(fmt::format("no card {}.{}", pair, side));
    }
};

// The level and worksheet are fixed, as all tests that use this play level 2, worksheet 1.
std::string answer(int work, std::string_view answers) {
    return answerLine("ShapeMatching", fmt::format("level-2-1/work-{}", work), answers);
}

TEST(ShapeMatching, AMadePairIsSaidAndShownInTheMiddleAsLongAsItsNameLasts) {
    Game game;
    game.tap(game.card(0, 1).worldBox().middle());  // let go alone
    game.wait(0.6f);
    join(game, game.card(2, 2), game.card(2, 1));
    // The clock is read right after the finger lifts, and both durations below are measured from
    // this moment.
    const double released = game.now();
    EXPECT_TRUE(game.waitFor<ShapeMatchingScene>().isBusy());
    // While a made pair is shown the table takes no card, so the next join has to wait until this
    // is over.
    waitWhileBusy(game, game.waitFor<ShapeMatchingScene>());
    EXPECT_NEAR(game.now() - released, 0.5 + 0.3 + 2.35 + 0.3, 0.05);  // the triangle's name
    join(game, game.card(0, 1), game.card(0, 2));
    waitWhileBusy(game, game.waitFor<ShapeMatchingScene>());
    // This covers both pairs: 0.8 seconds before and 0.3 after each name, 2.35 for the triangle,
    // 1.0 for the square, which has no entry in the durations, and 0.1 more, 5.65 in all. The
    // wider tolerance allows for the second gesture.
    EXPECT_NEAR(game.now() - released, 2 * 0.8 + 2.35 + 1.0 + 2 * 0.3 + 0.1, 0.5);
    join(game, game.card(1, 1), game.card(1, 2));
    // The circle was the last pair of problem 1, so the cards looked up next are those of problem
    // 2, where pair 0 is the square again.
    waitForCards(game);
    join(game, game.card(0, 1), game.card(0, 2));
    game.dismissCompletePopup();

    // The names are those of the language column, hence "right_triangle", in the order in which
    // the pairs were made. The card let go alone is logged as an answer but nothing is said for
    // it.
    EXPECT_THAT(game.journal().spoken(),
                ElementsAre("right_triangle", "square", "circle", "square"));
    EXPECT_THAT(game.journal().answerLines(),
                ElementsAre(answer(1, "0, None"), answer(1, "2, 2"), answer(1, "0, 0"),
                            answer(1, "1, 1"), answer(2, "0, 0")));
}

// Faded out, a made pair is gone: the board keeps no room clear of it for the cards pushed aside.
TEST(ShapeMatching, AMadePairLeavesNothingOnTheTable) {
    Game game;
    join(game, game.card(2, 2), game.card(2, 1));
    const ShapeMatchingScene& scene = game.waitFor<ShapeMatchingScene>();
    waitWhileBusy(game, scene);
    int made = 0;
    for (const ShapeMatchingCard* card : scene.cards()) {
        // Solved cards stay in the scene's list, so they can still be examined after they have
        // faded out. Loose ones are skipped.
        if (!card->isSolved()) continue;
        ++made;
        EXPECT_FALSE(card->isVisible());
    }
    // Makes sure that both cards of the pair were looked at, since the loop would also pass
    // without finding one.
    EXPECT_EQ(made, 2);
}

TEST(ShapeMatching, OnlyOnePairIsJoinedAtATimeAndOtherPairsNeverJoin) {
    Game game;
    ShapeMatchingCard& a = game.card(0, 1);
    ShapeMatchingCard& b = game.card(1, 1);
    game.down(0, a.worldBox().middle());
    game.move(0, game.card(1, 2).worldBox().middle());
    // Card a is the square and lies on a card of the circle here. A link forms only over its own
    // partner, and already while the finger is down, as the next move shows.
    EXPECT_FALSE(a.isLinked());
    game.move(0, game.card(0, 2).worldBox().middle());
    EXPECT_TRUE(a.isLinked());
    game.down(1, b.worldBox().middle());
    game.move(1, game.card(1, 2).worldBox().middle());
    // Card b does lie on its partner, but the link of the square's pair, still held by finger 0,
    // keeps a second one from forming.
    EXPECT_FALSE(b.isLinked());
    const Vec2 held = a.position();
    // A cancelled touch is no release: the link is undone, no pair is made and nothing is logged,
    // even though card a was on its partner.
    game.cancel(0);
    game.cancel(1);
    EXPECT_FALSE(a.isLinked() || b.isLinked());
    EXPECT_EQ(a.position(), held) << "a cancelled card stays where the finger left it";
    EXPECT_THAT(game.journal().answerLines(), IsEmpty());
}

// Two fingers hold both cards of a pair: the first let go makes it, the second only lets go.
TEST(ShapeMatching, TheSecondCardOfAMadePairIsNotDroppedByItsFinger) {
    Game game;
    ShapeMatchingCard& a = game.card(0, 1);
    ShapeMatchingCard& partner = game.card(0, 2);
    game.down(0, partner.worldBox().middle());
    game.down(1, a.worldBox().middle());
    game.move(1, partner.worldBox().middle());
    // Finger 0 still holds the partner when this release makes the pair.
    game.up(1);
    waitWhileBusy(game, game.waitFor<ShapeMatchingScene>());
    // Taken once the pair has been shown, so that it is the card's final place. The move and
    // release of finger 0 below must not change it.
    const Vec2 madePlace = partner.position();
    game.move(0, {300, 300});
    game.up(0);
    game.wait(0.6f);
    EXPECT_EQ(partner.position(), madePlace);
    // The one line is that of the made pair. A second drop would have added another, such as "0,
    // None".
    EXPECT_THAT(game.journal().answerLines(), ElementsAre(answer(1, "0, 0")));
}

TEST(ShapeMatching, ALongNameIsScaledAndTheCountsShowTheirNumbers) {
    // Two pairs of the set Advanced are the groups "a" and "b", the square and the triangle. Each
    // has its count on one card and its name on the other.
    Game game("en-US 2 1 1  2 NO Advanced  Attribute 1 large 0  Name N/A N/A 0\n");
    waitForCards(game);
    // The square's 4 sides appear as a number picture with the word below as text. The underscore
    // of "right_triangle" becomes a line break.
    ASSERT_NE(findPicture("matchinggame_numbers_type1_4"), nullptr);
    EXPECT_NE(findText("sides"), nullptr);
    EXPECT_NE(findText("right\ntriangle"), nullptr);
}

// The pack's names stand on the paper clear of its coloured rim, all at their full size:
// "parallelogram", too long for one line, is broken on two.
TEST(ShapeMatching, EveryNameFitsOnItsCard) {
    // The seed decides which shapes are dealt, so several seeds bring more names under test. There
    // is no table of the test's own here.
    for (const std::uint32_t seed : {1u, 2u, 3u}) {
        Rig game({.seed = seed});
        game.startAfresh("ShapeMatching", 8);
        int names = 0;
        for (ShapeMatchingCard* card : looseCards(waitForCards(game))) {
            const Node* name = card->nameLabel();
            // Cards that show a picture or a count have no name label and are passed over.
            if (!name) continue;
            ++names;
            const Rect paper = findPicture(ShapeMatchingCard::kBackground, card)->worldBox();
            // Growing by a negative amount shrinks the rectangle, by 5 % of the paper's width on
            // each side. Paper 200 wide leaves 180 for the name.
            const Rect inside = paper.grown(-paper.size.width * 0.05f);
            // The lower-left and upper-right corners are enough: if both lie inside, so does the
            // whole upright box.
            EXPECT_TRUE(inside.contains(name->worldBox().origin) &&
                        inside.contains(name->worldBox().at(Anchor::TopRight)))
                << seed << ": " << name->worldBox().size.width << " on " << inside.size.width;
            // A scale of 1 means that the name was fitted by breaking it, not by making it
            // smaller.
            EXPECT_EQ(name->scale(), 1) << seed << ": " << textOf(*name);
        }
        EXPECT_GT(names, 0);
        // The hyphen before the line break tells a word that was split from a name broken between
        // two words.
        const Node* broken = findIf<Node>([](const Node& node) {
            return textOf(node).starts_with("par") && textOf(node).find("-\n") != std::string::npos;
        });
        EXPECT_NE(broken, nullptr) << seed;
    }
}

// A name of three lines, such as "triangu-" "lar" "prism", keeps as much air from the paper's
// upper and lower rim as a name keeps from its sides, its lines closer together.
TEST(ShapeMatching, ANameOfThreeLinesKeepsClearOfThePapersRim) {
    // Counted over all seeds together, since a single deal need not contain a name of three lines.
    int threeLines = 0;
    for (const std::uint32_t seed : {1u, 2u, 3u, 4u}) {
        Rig game({.seed = seed});
        game.startAfresh("ShapeMatching", 12);
        for (ShapeMatchingCard* card : looseCards(waitForCards(game))) {
            // The cast gives access to the line count. It yields null for a card without a name
            // too, so one test covers both cases.
            const auto* name = dynamic_cast<const Label*>(card->nameLabel());
            if (!name || name->lineCount() < 3) continue;
            ++threeLines;
            const Rect paper = findPicture(ShapeMatchingCard::kBackground, card)->worldBox();
            // Turns the margin from the card's own units into world units, by dividing the paper's
            // width on the stage by its width inside the card. If the paper is 200 wide in the
            // card and 150 on the stage, a margin of 10 becomes 7.5.
            const float air = ShapeMatchingCard::kNameMargin * paper.size.width /
                              (card->contentSize().width * ShapeMatchingCard::kBackgroundScale);
            const Rect text = name->worldBox();
            EXPECT_GE(text.minY() - paper.minY(), air) << seed << ": " << name->text();
            EXPECT_GE(paper.maxY() - text.maxY(), air) << seed << ": " << name->text();
        }
    }
    // Fails if no seed dealt a name of three lines, in which case the distances above would never
    // have been checked.
    EXPECT_GT(threeLines, 0);
}

}  // namespace
