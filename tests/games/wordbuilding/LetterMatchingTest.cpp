/*
 * Tests the letter matching game by dragging cards on tables made for each test; one test reads
 * the tables without a scene, and one checks the alert of debug mode. tableOf turns strings of
 * letters into rows, Game starts level 2 on them and clears the journal, and its card method waits
 * for the board before it looks a card up. So a test that finishes a problem can ask for a card of
 * the next straight away. Answers, sounds and alerts are read from the journal, places and scales
 * from the cards.
 */
#include <gmock/gmock.h>

#include "engine/ParticleSystem.h"
#include "engine/Stage.h"
#include "games/wordbuilding/LetterMatchingPlayer.h"
#include "rig/Search.h"
#include "support/BareApp.h"
#include "toolkit/CompletePopup.h"
#include "toolkit/GameFrame.h"

namespace {

using namespace lettermatching_player;
using namespace zavedorovu::lettermatching;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kTablePath[] = "lettermatching/lettermatching_levels.tsv";

// Worksheet 3 of level 2 with these problems, each of pairs of a capital and its small letter,
// numbered as they come.
std::string tableOf(const std::vector<std::string>& problems) {
    // The problems "ab" and "c" give three rows: problem 1 with pair 1 for a and pair 2 for b,
    // then problem 2 with pair 1 for c, as pairs are numbered afresh in each problem.
    std::string table;
    for (int problem = 1; const std::string& letters : problems) {
        for (int pair = 1; const char letter : letters) {
            table += fmt::format("en-US 2 3 {} {} LetterVoice/{}.m4a upper_{}.png lower_{}.png\n",
                                 problem, pair++, letter, letter, letter);
        }
        ++problem;
    }
    return table;
}

// Starts level 2.
struct Game : Rig {
    explicit Game(const std::vector<std::string>& problems) : Game(tableOf(problems), {}) {}
    Game(const std::vector<std::string>& problems, int width, int height)
        : Game(tableOf(problems), {.width = width, .height = height}) {}
    Game(const std::string& table, RigOptions options) : Rig(withTable(table, std::move(options))) {
        startAfresh("LetterMatching", 2);
        journal().clear();
    }

    // Static, so that a plain Rig can be started on a table too. An entry already under the
    // table's path is replaced.
    static RigOptions withTable(const std::string& table, RigOptions options) {
        options.files[kTablePath] = table;
        return options;
    }

    MatchingCard& card(int pair, int side) {
        // The board is looked over anew at each call, so pair and side mean the problem now on it.
        // A pair or side that is not among the loose cards throws.
        for (MatchingCard* card : looseCards(waitForCards(*this))) {
            if (card->pairNumber() == pair && card->side() == side) return *card;
        }
        throw Stuck(fmt::format("no card {}.{}", pair, side));
    }
};

std::string answer(int work, std::string_view answers) {
    // The worksheet is part of the name, hence 2-3; work is the number of the problem, from 1.
    return answerLine("LetterMatching", fmt::format("level-2-3/work-{}", work), answers);
}

struct PairTables : BareApp {
    PairTables() { addCurriculum("en"); }
};

std::string pairsOf(const Problem& problem) {
    std::string text;
    for (const Piece& piece : problem.pieces)
        text += fmt::format("{}:{} ", piece.pairNumber, piece.firstImageName);
    return text;
}

TEST_F(PairTables, InSignLanguageModeItsOwnTableIsReadWhereThereIsOne) {
    addFile(kTable.path, "en-US 1 1 1 1 s a.png b.png\n");
    // The mode is on with no table for it yet, so the first reading falls back to the ordinary
    // one. The second finds the signed table added in between, so the choice is made at each
    // reading.
    store::setBool("sign_language_mode_on", true);
    int sheetID = 0;
    const auto firstOf = [&] {
        return pairsOf(LevelData::defaultData().randomSheetFor("en-US", 1, sheetID).problemByID(1));
    };
    EXPECT_EQ(firstOf(), "1:a.png ");
    addFile(kTable.signLanguagePath, "en-US 1 1 1 1 s signed.png b.png\n");
    EXPECT_EQ(firstOf(), "1:signed.png ");
}

TEST(LetterMatching, EveryReleaseIsAnAnswerAndTheLastPairEndsTheProblem) {
    Game game({"ab", "c"});
    MatchingCard& a = game.card(1, 1);
    game.tap(a.worldBox().middle());  // let go alone
    game.wait(0.6f);
    join(game, game.card(2, 2), game.card(2, 1));
    join(game, game.card(1, 2), game.card(1, 1));
    // Read straight after the last join, it does not show the problem as solved yet; that comes
    // with the sounds waited for below.
    EXPECT_EQ(find<ProgressIndicator>()->status(), "c-");

    game.waitUntil([&] { return game.journal().sounds().size() >= 3; }, "the sounds");
    EXPECT_THAT(game.journal().sounds(), ElementsAre("LetterVoice/b.m4a", "LetterVoice/a.m4a",
                                                     LetterMatching::SOLVE_EFFECT_SOUND));
    EXPECT_EQ(find<ProgressIndicator>()->status(), "o-");
    join(game, game.card(1, 1), game.card(1, 2));
    game.dismissCompletePopup();

    // An answer is the pair of the card let go and the pair of the card it met, or None for the
    // tap on a card alone.
    EXPECT_THAT(game.journal().answerLines(), ElementsAre(answer(1, "1, None"), answer(1, "2, 2"),
                                                          answer(1, "1, 1"), answer(2, "1, 1")));
}

TEST(LetterMatching, TheProblemEndsHalfASecondAfterTheLastPairHasSounded) {
    Game game({"a", "b"});
    join(game, game.card(1, 1), game.card(1, 2));
    const double released = game.now();
    // Compares just the newest sound, so sounds must be asked for in the order they play: one
    // already followed by another would not be found. The time counts from the release, not from
    // the sound before.
    const auto timeOf = [&](std::string_view sound) {
        game.waitUntil(
            [&] {
                return !game.journal().sounds().empty() && game.journal().sounds().back() == sound;
            },
            sound);
        return game.now() - released;
    };
    // The letter sounds 0.3 after the release, the solving sound 0.5 later at 0.8, and the next
    // cards lie on the board 0.2 after that, at 1.0.
    EXPECT_NEAR(timeOf("LetterVoice/a.m4a"), 0.3, 0.02);
    EXPECT_NEAR(timeOf(LetterMatching::SOLVE_EFFECT_SOUND), 0.8, 0.02);
    waitForCards(game);
    EXPECT_NEAR(game.now() - released, 1.0, 0.02);
    // Two cards dealt, one lifted, two joined: the next cards lie above them all, and the star
    // under every card.
    EXPECT_EQ(game.card(1, 1).zOrder(), matching::MatchingBoard::kFirstZOrder + 6);
    int stars = 0;
    for (const Ref<Node>& child : waitForCards(game).board().children()) {
        if (!dynamic_cast<ParticleSystem*>(child.get())) continue;
        EXPECT_LT(child->zOrder(), matching::MatchingBoard::kFirstZOrder);
        ++stars;
    }
    EXPECT_EQ(stars, 1);
}

// A card let go on another that is not its partner pushes it clear, and neither ends off the
// screen or under the band of the back button and the dots.
TEST(LetterMatching, ACardLetGoOnAnotherPushesItClearAndBothStayWhollyOnTheScreen) {
    Game game({"ab"});
    MatchingCard& a = game.card(1, 1);
    MatchingCard& b = game.card(2, 1);
    // Its partner waits in the corner that none of the drags below passes, so that none makes the
    // pair on its way.
    game.card(1, 2).setPosition({2250, 1600});
    const Vec2 bPlace = b.position();
    game.trace({a.worldBox().middle(), b.worldBox().middle()});
    game.wait(0.6f);
    // The dropped card stays where b lay, so it is b that gives way.
    EXPECT_LT(a.position().distance(bPlace), 0.01f);
    EXPECT_EQ(a.worldBox().overlapArea(b.worldBox()), 0);

    const Rect free = freeArea(*stage().runningScene());
    // Points close to the right edge, the bottom and the upper left corner, in turn. Both cards
    // are checked each time, as the dropped one may push the other.
    for (const Vec2 edge : {Vec2(2550, 900), Vec2(1280, 10), Vec2(10, 1790)}) {
        game.trace({a.worldBox().middle(), edge});
        game.wait(0.6f);
        for (const MatchingCard* card : {&a, &b}) {
            EXPECT_TRUE(matching_player::isWithin(card->worldBox(), free))
                << edge.x << ", " << edge.y;
        }
    }
    EXPECT_LT(a.position().x, 2470) << "further in than the safe area alone would keep it";
}

// However many pairs, at every shape of window, the cards are dealt as far apart as a pushed card
// stands from the others, and the cards of a lone pair larger than those of two.
TEST(LetterMatching, TheCardsAreDealtAsFarApartAsAPushedCardStands) {
    for (const auto& [width, height] : {std::pair{1280, 900}, {1024, 768}, {1920, 1080}}) {
        // Set anew for each window, since the scales of one and two pairs are compared in the same
        // window. The list must keep "a" before "ab".
        float loneScale = 0;
        for (const std::string letters : {"a", "ab", "abc", "abcd", "abcde", "abcdef"}) {
            Game game({letters}, width, height);
            const std::vector<MatchingCard*> cards = looseCards(waitForCards(game));
            ASSERT_EQ(cards.size(), 2 * letters.size());
            for (const MatchingCard* card : cards) {
                for (const MatchingCard* other : cards) {
                    if (other == card) continue;
                    EXPECT_GE(matching_player::gapBetween(*card, *other), matching::kPushedGap - 1)
                        << letters.size() << " pairs at " << width << " x " << height;
                }
            }
            if (letters.size() == 1) loneScale = cards[0]->scale();
            if (letters.size() == 2) {
                EXPECT_GT(loneScale, cards[0]->scale());
            }
        }
    }
}

// On a full board, a card let go on another pushes it, and any near it, so far clear of every
// card that it does not read as touching one.
TEST(LetterMatching, ACardPushedAsideStandsApartFromEveryCard) {
    Game game({"abcdef"});
    for (int pair = 2; pair <= 6; ++pair) {
        // Aimed at the second card of pairs 2 to 6 in turn, not at its own partner: a pair made
        // would take this card out of play for the drops that follow.
        MatchingCard& dropped = game.card(1, 1);
        const std::vector<MatchingCard*> cards = looseCards(waitForCards(game));
        std::vector<Vec2> before;
        // Taken after the earlier drops, so that each round counts what its own drop has moved.
        for (const MatchingCard* card : cards) before.push_back(card->position());
        game.trace({dropped.worldBox().middle(), game.card(pair, 2).worldBox().middle()});
        game.wait(0.6f);
        int pushed = 0;
        for (std::size_t i = 0; i < cards.size(); ++i) {
            // The dropped card moves by the drag and not by a push, and a shift under 1 counts as
            // none. The dropped card is still among those that a pushed one is measured against.
            if (cards[i] == &dropped || cards[i]->position().distance(before[i]) < 1) continue;
            ++pushed;
            for (const MatchingCard* other : cards) {
                if (other == cards[i]) continue;
                EXPECT_GE(matching_player::gapBetween(*cards[i], *other), matching::kPushedGap - 1)
                    << "card " << cards[i]->pairNumber() << "." << cards[i]->side() << " and "
                    << other->pairNumber() << "." << other->side() << " after drop " << pair;
            }
        }
        // Without this a drop that pushed nothing would pass, as gaps are measured for pushed
        // cards alone.
        EXPECT_GT(pushed, 0) << "drop " << pair;
    }
}

TEST(LetterMatching, ACancelledTouchPutsTheCardBackAndJudgesNothing) {
    Game game({"a"});
    MatchingCard& a = game.card(1, 1);
    MatchingCard& partner = game.card(1, 2);
    const Vec2 place = a.position();
    game.down(0, a.worldBox().middle());
    game.move(0, partner.worldBox().middle());
    // The link is made by the move, before any release, so the cancel has something to undo on
    // both cards.
    EXPECT_TRUE(partner.isLinked());
    game.cancel(0);
    game.wait(0.4f);
    EXPECT_EQ(a.position(), place);
    EXPECT_FALSE(a.isLinked() || partner.isLinked());
    EXPECT_FLOAT_EQ(partner.scale(), partner.defaultScale());
    EXPECT_FLOAT_EQ(a.scale(), a.defaultScale());
    EXPECT_THAT(game.journal().answerLines(), IsEmpty());
}

// Two fingers hold both cards of a pair: the first let go makes it, the second only lets go.
TEST(LetterMatching, TheSecondCardOfAMadePairIsNotDroppedByItsFinger) {
    Game game({"a"});
    MatchingCard& a = game.card(1, 1);
    MatchingCard& partner = game.card(1, 2);
    game.down(0, partner.worldBox().middle());
    game.down(1, a.worldBox().middle());
    game.move(1, partner.worldBox().middle());
    // The pair is made here, while finger 0 still holds the partner. The later move and release of
    // finger 0 must neither bring that card back nor write a second answer.
    game.up(1);
    game.wait(0.5f);
    game.move(0, {1280, 900});
    game.up(0);
    game.wait(0.6f);

    for (const MatchingCard* card : {&partner, &a}) {
        EXPECT_EQ(card->position(), Vec2(9999, 9999));
        EXPECT_FALSE(card->isVisible()) << "far away, and not drawn there";
    }
    EXPECT_THAT(game.journal().answerLines(), ElementsAre(answer(1, "1, 1")));
}

TEST(LetterMatching, InDebugModeTheTableIsCheckedForWhatItNames) {
    // A plain Rig, because Game clears the journal after the start, when the alert is already in
    // it. Missing files are tolerated, as the table names some on purpose.
    Rig game(
        Game::withTable("en-US 2 3 1 1 star.wav upper_a.png nothing.png\n"
                        "en-US 2 3 1 2 gone.m4a upper_b.png lower_b.png\n",
                        {.debug = true, .toleratesMissingFiles = true}));
    game.startAfresh("LetterMatching", 2);
    // One alert gathers both rows. The first row gives two lines, one naming its first image for
    // want of a sound and one its second image; the second row gives the third line, for its
    // sound.
    EXPECT_THAT(game.journal().alerts(), ElementsAre("Error in LetterMatching_Levels.tsv: "
                                                     "missing sound for : [upper_a.png] \n"
                                                     "missing image : [nothing.png] \n"
                                                     "missing sound : [gone.m4a] \n"));
}

}  // namespace
