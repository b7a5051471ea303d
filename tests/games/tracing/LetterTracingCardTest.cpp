/*
 * Checks the game in which each card bears letters to trace and turns over to show its word. Some
 * tests play it with rows of their own, tracing cards and watching the locks, colours and spoken
 * words as time passes. Others read a level table directly and look at which rows are kept and
 * which complaints the rest cause. The cards of a level lie side by side, so their number and
 * width are bounded by the screen.
 */
#include "games/tracing/Plays.h"
#include "games/tracing/lettertracingcard/Card.h"
#include "toolkit/CompletePopup.h"

namespace {

using namespace zavedorovu::lettertracingcard;

// The rows of a test are served under this path. Their columns are language, level, card, letters
// to trace, word, picture and what is spoken.
constexpr auto kTable = "Games/LetterTracingCard/LetterTracingCard_Levels.tsv";

// Both cards of a level log under the same work-0, so the lines tell how a stroke ended but not on
// which card.
std::string record(const char* answer) {
    return traceRecord("LetterTracingCard", "level-2-0/work-0", answer);
}

TEST(LetterTracingCard, AStartedCardLocksTheOthersUntilItHasTurned) {
    Rig rig({.files = {{kTable,
                        "a 2 x c cup cup_small.jpg mug\n"
                        "b 2 y o otter otter_small.jpg otter\n"}}});
    rig.start("LetterTracingCard", 2);
    const auto cards = findAll<Card>();
    ASSERT_EQ(cards.size(), 2u);
    const TraceField& first = *cards[0]->traceField;
    const TraceField& second = *cards[1]->traceField;

    // A failed stroke is enough to start the second card. The full stroke on the first card then
    // leaves no line, as that card is locked.
    gesture::slipOff(rig, second);
    rig.trace(gesture::strokePath(first));
    EXPECT_THAT(rig.journal().answerLines(), ElementsAre(record("middle")));

    gesture::traceAll(rig, second);
    // The second card has turned and shows its word, but 1.4 seconds after its last stroke the
    // first is still locked.
    rig.wait(1.4f);
    EXPECT_TRUE(findText("otter"));
    EXPECT_FALSE(second.isVisibleWithAncestors());
    EXPECT_FALSE(first.Enabled.value);
    rig.wait(0.15f);
    EXPECT_THAT(rig.journal().answerLines(),
                ElementsAre(record("middle"), record("middle"), record("end")));
    // The cast to a reference throws if the node found is not a label, so the colours below are
    // read from the text itself.
    const auto& word = dynamic_cast<const Label&>(*findText("otter"));
    EXPECT_EQ(word.textColor(), Color(200, 0, 0, 229));  // flashing red

    gesture::traceAll(rig, first);
    rig.wait(1.4f);
    // The flashing is over and the word is back in its plain colour. The popup is not up yet
    // either, though both cards are done.
    EXPECT_EQ(word.textColor(), Color(81, 53, 24, 229));
    EXPECT_FALSE(find<CompletePopup>());
    rig.dismissCompletePopup();
    // What is spoken is the last column, so the card that shows "cup" says "mug".
    EXPECT_THAT(rig.journal().spoken(), testing::IsSupersetOf({"otter", "mug"}));
}

// Three large cards are asked for and two fit. The third is dropped with a complaint that names
// its line, and the two that stay must lie within the game's area on both sides.
TEST(LetterTracingCard, ACardBeyondTheEdgeOfTheScreenIsLeftOut) {
    Rig rig({.files = {{kTable,
                        "- 2 - sh ship ship_large.jpg ship\n"
                        "- 2 - ch chair chair_large.jpg chair\n"
                        "- 2 - wh whale whale_large.jpg whale\n"}}});
    rig.start("LetterTracingCard", 2);
    const auto cards = findAll<Card>();
    ASSERT_EQ(cards.size(), 2u);
    const Rect game = cards[0]->parent()->parent()->worldBox();
    for (const Card* card : cards) {
        const Rect box = card->worldBox();
        EXPECT_GE(box.origin.x, game.origin.x);
        EXPECT_LE(box.origin.x + box.size.width, game.origin.x + game.size.width);
    }
    EXPECT_THAT(rig.complaints(), ElementsAre(testing::HasSubstr(":3: the card does not fit")));
}

TEST(LetterTracingCard, ALongWordShrinksAndReadsForwardAndAMissingPictureIsReplaced) {
    Rig rig({.files = {{kTable, "- 2 - l watermelons gone.png melon\n"}},
             .hidden = {"LetterTracingCard/Images/gone.png"}});
    rig.start("LetterTracingCard", 2);
    const Card& card = rig.waitFor<Card>();
    gesture::traceAll(rig, *card.traceField);
    // Time for the card to turn and for its word to stop pulsing, so that the width is measured at
    // rest.
    rig.wait(2.2f);

    // On a card 870 wide the word would be 700: 870 less 50 on each side is 770, divided by 1.1.
    // The width is taken from the left end to the right with its sign, so a mirrored word would
    // come out negative and fail.
    const Node& word = *findText("watermelons");
    // Grown by a tenth as it pulses, it still keeps 50 from the card's sides.
    EXPECT_NEAR(word.toWorld({word.width(), 0}).x - word.toWorld({}).x, (card.width() - 100) / 1.1f,
                0.5);
    EXPECT_TRUE(findPicture("emptyImage.png"));
}

TEST(LetterTracingCard, RowsBelongToTheirLevelWhereverTheyStandUntilOneIsBroken) {
    Rig rig;
    const LevelData table(
        "# language level card ...\n"
        "en 7 1 an ant ant.png ant\n"
        "en 3 1 b bus bus.png bus\n"
        "sw 7 9 \xc3\xa9 egg egg.png egg\n"
        "sw 7 x ch chair chair.png chair # a pair\n"
        "en 7 2 o owl owl.png owl\n"
        "en 7 3 thumbs thumbs thumb.png thumb\n"
        "en seven 1 d dog dog.png dog\n"
        "en 9 1 f fox fox.png fox\n");
    // Levels are listed in the order in which they first appear, not sorted.
    EXPECT_THAT(table.levelIDs(), ElementsAre(7, 3));
    const auto tracing = [](const char* text) { return testing::Field(&Problem::traceText, text); };
    EXPECT_THAT(table.problemsFor(7), ElementsAre(tracing("an"), tracing("ch")));
    EXPECT_THAT(rig.complaints(),
                ElementsAre(testing::HasSubstr(":8:"), testing::HasSubstr(":4: there is nothing"),
                            testing::HasSubstr(":6: the card is not of the size"),
                            testing::HasSubstr(":7: a card holds 4 letters")));

    rig.launch("LetterTracingCard", 99);
    rig.waitForErrorScreen();
}

TEST(LetterTracingCard, EveryRowOfThePackIsOfOneSizeAndFitsTheScreen) {
    Rig rig;
    const LevelData table = LevelData::defaultData();
    for (const int level : table.levelIDs()) {
        std::vector<float> widths;
        for (const Problem& problem : table.problemsFor(level)) {
            // The card is drawn on its own, without a scene, which is enough to learn its width.
            const auto card = create<Card>();
            card->drawCardWithProblem(problem);
            widths.push_back(card->width());
            EXPECT_THAT(problem.wordText, testing::HasSubstr(problem.traceText));
        }
        // Cards of one level must be equally wide, so the first width times their number is the
        // room they need.
        EXPECT_THAT(widths, testing::Each(widths.at(0))) << level;
        EXPECT_LE(widths[0] * widths.size(), 2560) << level;
    }
    // A refused row would be missing from the problems above and so escape the checks; only a
    // complaint would tell.
    EXPECT_THAT(rig.complaints(), IsEmpty()) << "a row was left out";
}

// The answer is -1 for letters without a level. For q it depends on the second argument.
TEST(LetterTracingCard, KnowsTheLevelOfALetter) {
    EXPECT_EQ(LetterTracingCardUtility::getLevelByLetter("ng", false), 27);
    EXPECT_EQ(LetterTracingCardUtility::getLevelByLetter("q", false), -1);
    EXPECT_EQ(LetterTracingCardUtility::getLevelByLetter("q", true), 17);
}

}  // namespace
