/*
 * Checks the wooden puzzles first in parts, with the table reader, the random draw and the
 * placement helpers called directly, and then as whole games. For the games, sheet() writes a
 * small table, Puzzle starts a Rig on it, and the player's gestures carry pieces about by their
 * wood. Results are read from positions, the count of filled slots, the deck and the journal of
 * sounds and answers. Pieces glide and deals take time, so many checks come after a wait whose
 * length matters.
 */
#include <gmock/gmock.h>

#include "games/woodenpuzzles/LevelData.h"
#include "games/woodenpuzzles/PuzzleStore.h"
#include "games/woodenpuzzles/WoodenPuzzleDepot.h"
#include "games/woodenpuzzles/WoodenPuzzlePlayer.h"
#include "rig/WindowShapes.h"

namespace {

using namespace wooden_puzzle_player;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr char kTablePath[] = "alphabetpuzzle/alphabetpuzzle_levels.tsv";

// A header and one piece of the pack's capitals a record, "A" as motif "A" at (300, 500).
std::string sheet(const std::string& head, const std::string& play,
                  const std::vector<std::string>& motifs) {
    // A piece's ID is this folder and its motif in small letters: "A" in free play is
    // "capitals_freepuzzle/a", the name that tests below search by.
    const std::string folder =
        play == "FreePuzzle" ? "capitals_freepuzzle" : "capitals_orderedpuzzle";
    const std::string board = play == "FreePuzzle" ? "board_free.png" : "board_ordered.png";
    // The header has __GAME_ID__ where a piece's record has its number, and four dashes fill it up
    // to the same eleven fields.
    std::string rows = fmt::format("{} __GAME_ID__ {} {} {} - - - -\n", head, play, folder, board);
    const std::vector<std::string> pictures = {"a", "b", "c", "d", "e"};
    for (std::size_t i = 0; i < motifs.size(); ++i) {
        // There are five sets of pictures, so a sixth motif takes the first set again while
        // keeping an ID of its own.
        const std::string& picture = pictures[i % pictures.size()];
        rows +=
            fmt::format("{} {} {} {} 500 {}_face.png {}_depth.png {}_shadow.png {}_slot.png\n",
                        head, i + 1, motifs[i], 200 + 300 * i, picture, picture, picture, picture);
    }
    return rows;
}

// A running AlphabetPuzzle whose table is the given text. The rows must hold a worksheet for level
// 4, which the constructor starts; it returns once a piece can be picked up, so a test may touch
// one at once.
struct Puzzle : Rig {
    explicit Puzzle(const std::string& rows) : Rig({.files = {{kTablePath, rows}}}) {
        startAfresh("AlphabetPuzzle", 4);
        waitForPiece(*this);
    }

    std::vector<std::string> answers() { return journal().recordLines("game_Peek_Answer"); }
};

TEST(WoodenPuzzleLevelData, RecordsComeInAnyOrderAndAHeaderIsOptional) {
    const LevelData data = LevelData::fromText(
        "en-US 2 1 2 B 5 6 b.png bd.png bs.png bh.png  # a comment\n"
        "en-US 2 1 __GAME_ID__ OrderedPuzzle abc board.png - - - -\n"
        "en-US 2 1 1 A 1.5 2 a.png ad.png as.png ah.png\n"
        "en-US 2 2 1 A 1 2 a.png ad.png as.png ah.png\n"
        "en-US 2 3 __GAME_ID__ orderedPuzzle abc board.png - - - -\n"
        "en-US 2 3 1 A 1 2 a.png ad.png as.png\n");  // cut short: reading stops
    const auto& sheets = data.levels.at({"en-US", 2});
    const Worksheet& first = sheets.at(1);
    EXPECT_EQ(first.puzzleType, OrderedPuzzle);
    EXPECT_EQ(first.assetFolder, "abc");
    EXPECT_EQ(first.problemByMotif("B").position, Vec2(5, 6));
    EXPECT_EQ(first.problemByID(1).position, Vec2(1.5f, 2));
    EXPECT_EQ(sheets.at(2).puzzleType, FreePuzzle);
    EXPECT_EQ(sheets.at(3).puzzleType, FreePuzzle);  // the play word is matched exactly
    EXPECT_EQ(sheets.at(3).problemByID(1).motif, "");
    EXPECT_EQ(data.brokenLine, 6) << "reported by the game's reader";
    // Lines count from 1, and 0 means that no line was cut short. A short first line stops the
    // reading even though a whole record follows.
    EXPECT_EQ(LevelData::fromText("en-US\nen-US 2 1 1 A 1 2 a b c d").brokenLine, 1);
    EXPECT_EQ(LevelData::fromText("en-US 2 1 1 A 1 2 a b c d\n").brokenLine, 0);
    EXPECT_THROW(LevelData::fromText("en-US 2 0 1 A 1 2 a b c d"), std::range_error);
    EXPECT_THROW(LevelData::fromText("en-US 2 1 x A 1 2 a b c d"), std::range_error);

    LevelData more = data;  // a further text adds to what is there
    zavedorovu::CommentStream in(
        "en-US 2 1 3 C 1 2 c.png cd.png cs.png ch.png\nfr 2 1 1 A 1 2 a b c d\n");
    in >> more;
    EXPECT_EQ(more.levels.at({"en-US", 2}).at(1).problemByMotif("C").faceImage, "c.png");
    // Worksheet 1 had A and B; the text read into the copy adds C to them, and French becomes a
    // further language beside English.
    EXPECT_EQ(more.levels.at({"en-US", 2}).at(1).size(), 3u);
    EXPECT_EQ(more.levelIDsFor("fr"), (std::vector<std::uint64_t>{2}));
}

TEST(WoodenPuzzleLevelData, OnlyPuzzlesThatCanBeFinishedAreDrawn) {
    LevelData data = LevelData::fromText(
        "en-US 1 1 1 A 1 2 a b c d\nen-US 1 1 3 C 1 2 a b c d\n"  // a gap at piece 2
        "en-US 1 2 1 A 1 2 a b c d\nen-US 1 2 2 a 1 2 a b c d\nen-US 1 2 3 B 1 2 a b c d\n"
        "en-US 1 3 1 A 2147483647 2 a b c d\nen-US 1 3 2 B 1 -1e30 a b c d\n"
        "en-US 1 4 __GAME_ID__ FreePuzzle abc board.png - - - -\n"  // no pieces
        "sw-TZ 3 1 1 A 1 2 a b c d\n");
    testing::internal::CaptureStderr();
    data.reportFaults("table");
    // The slot with its x at 2147483647 is on the table's sixth line; the name given to
    // reportFaults stands before that number.
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::HasSubstr("table:6: en-US level 1 worksheet 3: piece 1 has its slot off"));
    // Worksheet 2 is the one of the four that can be finished. The draw is random, so it is
    // repeated to give the other three a chance to turn up. Hindi has no rows and is served from
    // the English ones.
    for (int draw = 0; draw < 20; ++draw) {
        int sheetID = 0;
        const Worksheet& drawn = data.randomSheetFor("hi-IN", 1, &sheetID);
        EXPECT_EQ(sheetID, 2);
        EXPECT_EQ(drawn.size(), 2u);  // the small a wanted the capital's slot
        // Dropping the small a must leave no gap: B moves from number 3 to 2, and the index by
        // motif has to follow.
        EXPECT_EQ(drawn.problemByID(2).motif, "B");
        EXPECT_EQ(drawn.problemIDByMotif.at("B"), 2u);
    }
    int sheetID = 0;
    EXPECT_THROW(data.randomSheetFor("en-US", 3, &sheetID), std::out_of_range);
    EXPECT_EQ(data.levelIDsFor("sw-TZ"), std::vector<std::uint64_t>{3});
    // The list of levels does not fall back to English, though the draw above does.
    EXPECT_EQ(data.levelIDsFor("hi-IN"), std::vector<std::uint64_t>{});
}

TEST(WoodenPuzzleLevelData, AShuffleKeepsTheMotifsFound) {
    Worksheet worksheet =
        LevelData::fromText(sheet("en-US 1 1", "OrderedPuzzle", {"A", "B", "C", "D", "E"}))
            .levels.at({"en-US", 1})
            .at(1);
    zavedorovu::Random::seed(3);
    worksheet.shuffleProblems();
    std::set<std::string> motifs;
    for (int id = 1; id <= 5; ++id) {
        const std::string& motif = worksheet.problemByID(id).motif;
        motifs.insert(motif);
        // The index by motif has to follow the new numbers. The five different motifs counted
        // below show that none was lost or doubled.
        EXPECT_EQ(worksheet.problemIDByMotif.at(motif), std::uint64_t(id));
    }
    EXPECT_EQ(motifs.size(), 5u);
}

TEST(WoodenPuzzlePlacement, CrowdingCostsAndCountsTheEarlierNodeOnTheBoard) {
    const Ref<Node> onBoard = create<Node>();
    onBoard->apply({.at = {10, 10}, .anchor = Anchor::Middle, .size = {4, 4}});
    const Ref<Node> off = create<Node>();
    off->apply({.at = {12, 10}, .anchor = Anchor::Middle, .size = {4, 4}});
    // The nodes reach from x 8 to 12 and from 10 to 14, so the edge at 11 leaves 3 of the first
    // one's 4 units on the board and 1 of the second one's.
    const AARect board(0, 0, 11, 20);  // three quarters of the first node, a quarter of the other
    EXPECT_FLOAT_EQ(WoodenPuzzleUtil::costOfNodePositions({onBoard.get(), off.get()}, board),
                    1e10f / 1024);
    // The same pair, swapped: with the earlier node mostly off the board, the cost is smaller by a
    // factor of 1e10.
    EXPECT_FLOAT_EQ(WoodenPuzzleUtil::costOfNodePositions({off.get(), onBoard.get()}, board),
                    1.0f / 1024);
    const AARect area(100, 200, 400, 300);
    for (int draw = 0; draw < 50; ++draw) {
        EXPECT_TRUE(area.contains(WoodenPuzzleUtil::wallBiasedRandomPoint(area)));
    }
}

TEST(WoodenPuzzlePlacement, TheTouchedPieceComesToTheTop) {
    struct Case {
        std::vector<int> before;
        std::vector<int> after;  // when the first piece is touched
    };
    // With 1, 2, 3 the first piece takes the top rank 3 and the others move down by one, keeping
    // their order. Pieces that share a rank go on sharing it, below the touched one.
    for (const auto& [before, after] : {Case{{1, 2, 3}, {3, 1, 2}}, Case{{0, 0, 0}, {1, 0, 0}}}) {
        const Ref<PlayField> field = create<PlayField>("AlphabetPuzzle");
        std::vector<WoodPiece*> pieces;
        for (std::size_t i = 0; i < before.size(); ++i) {
            const Ref<WoodPiece> piece = create<WoodPiece>();
            piece->pieceID.update(fmt::format("f/{}", i));
            piece->setZOrder(before[i]);
            field->appendWoodPiece(piece.get());
            // The field holds the piece from here on, so the plain pointer stays good after the
            // local Ref has gone.
            pieces.push_back(piece.get());
        }
        field->renice(pieces[0]);
        std::vector<int> orders;
        for (const WoodPiece* piece : pieces) orders.push_back(piece->zOrder());
        EXPECT_EQ(orders, after);
    }
}

TEST(WoodenPuzzleDepot, OnlyTheTwoPuzzlesHaveADepot) {
    EXPECT_THROW(WoodenPuzzleDepot("alphabetPuzzle"), std::invalid_argument);
    EXPECT_EQ(WoodenPuzzleDepot("NumberPuzzle").soundForCardHit(3).effectPath(),
              "NumberPuzzle/Sounds/card_hit.3.m4a");
}

TEST(WoodenPuzzle, AMotifSaysItsLetterOrWhollyItsNumberOrNothing) {
    const Rig rig;
    EXPECT_EQ(voiceForMotif("A").effectPath(), "LetterVoice/A.m4a");
    EXPECT_EQ(voiceForMotif("12").effectPath(), "NumberVoice/D_12.m4a");
    EXPECT_TRUE(voiceForMotif("Ch").empty());  // not "zero"
    EXPECT_TRUE(voiceForMotif("3a").empty());
}

TEST(WoodenPuzzle, FreePlayLeavesALetGoPieceWhereItFellAndRecordsEachPlacement) {
    Puzzle game(sheet("en-US 4 2", "FreePuzzle", {"A", "B"}));
    WoodPiece& a =
        *findIf<WoodPiece>([](const WoodPiece& p) { return p.pieceID.value.ends_with("/a"); });
    const Vec2 spot = find<PuzzleScene>()->board()->worldBox().middle() + Vec2(0, -560);
    carry(game, a, spot);
    game.wait(0.5f);
    EXPECT_NEAR(a.worldBox().middle().distance(spot), 0, 1);
    EXPECT_THAT(game.journal().sounds(), Contains("LetterVoice/A.m4a"));

    // A cancelled touch leaves it where the finger was, unrecorded.
    const Vec2 grip = gripOf(a);
    game.down(0, grip);
    game.move(0, grip + Vec2(0, 200));
    game.cancel(0);
    game.wait(0.5f);
    // The finger went up by 200 before the cancel, and the piece stays that far above its old
    // spot.
    EXPECT_NEAR(a.worldBox().middle().distance(spot + Vec2(0, 200)), 0, 1);
    EXPECT_EQ(game.answers().size(), 1u);

    placeInItsSlot(game, a);
    placeInItsSlot(game, waitForPiece(game));
    game.dismissCompletePopup();
    EXPECT_THAT(game.answers(),
                ElementsAre("game_Peek_Answer(AlphabetPuzzle, /AlphabetPuzzle/level-4-2/work-0, "
                            "capitals_freepuzzle/a, None)",
                            "game_Peek_Answer(AlphabetPuzzle, /AlphabetPuzzle/level-4-2/work-0, "
                            "capitals_freepuzzle/a, capitals_freepuzzle/a)",
                            "game_Peek_Answer(AlphabetPuzzle, /AlphabetPuzzle/level-4-2/work-0, "
                            "capitals_freepuzzle/b, capitals_freepuzzle/b)"));
}

TEST(WoodenPuzzle, APieceThatAnotherCoversWhollyIsPickedUpAfterIt) {
    // The sixth motif has the first one's shape.
    Puzzle game(sheet("en-US 4 2", "FreePuzzle", {"A", "B", "C", "D", "E", "F"}));
    const auto pieceOf = [](const char* motif) {
        return findIf<WoodPiece>(
            [&](const WoodPiece& piece) { return piece.pieceID.value.ends_with(motif); });
    };
    const WoodPiece& a = *pieceOf("/a");
    carry(game, *pieceOf("/f"), a.worldBox().middle());
    game.wait(0.5f);
    // F hides all of A's wood, which leaves no point to grip, so the search passes A over.
    EXPECT_NE(&waitForPiece(game), &a);
    // The puzzle has to be finished from this state, which works only if F is moved before A.
    game.play();
    EXPECT_EQ(game.journal().records("game_End_Complete").size(), 1u);
}

TEST(WoodenPuzzlePlacement, APieceUnderTheBackArrowMovesOutToItsRight) {
    const Rect arrow({0, 1600}, {200, 200});
    EXPECT_EQ(placeClearOf(Rect::around({600, 1700}, {100, 100}), arrow), Vec2(600, 1700));
    // The arrow's right edge is at 200; half the piece's width, 50, and a gap of 20 bring its
    // middle to 270. The height stays as it was.
    EXPECT_EQ(placeClearOf(Rect::around({150, 1650}, {100, 160}), arrow), Vec2(270, 1650));
    // The middle of this piece is below the arrow, but its top edge at 1640 reaches past the
    // arrow's foot at 1600.
    EXPECT_EQ(placeClearOf(Rect::around({100, 1560}, {100, 160}), arrow), Vec2(270, 1560));
}

TEST(WoodenPuzzle, FreePlayLeavesNoPieceUnderTheBackArrow) {
    const std::string rows = sheet("en-US 4 1", "FreePuzzle", {"A", "B", "C", "D", "E", "F"});
    // Where the pieces start depends on the seed, so several are tried; Puzzle takes no seed,
    // hence the plain Rig.
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        Rig game({.seed = seed, .files = {{kTablePath, rows}}});
        game.startAfresh("AlphabetPuzzle", 4);
        waitForPiece(game);
        const Rect arrow = find<ZaveDorovuBackButton>()->worldBox();
        for (const WoodPiece* piece : findAll<WoodPiece>()) {
            EXPECT_FALSE(piece->worldBox().intersects(arrow)) << "seed " << seed;
        }
    }
}

// The back arrow lies on the ordered board's corner where the window is not wider than the game:
// the board then stands lower, and still whole in the window.
TEST(WoodenPuzzle, TheOrderedBoardStandsClearOfTheBackArrow) {
    for (const auto& [width, height] : kShapes) {
        SCOPED_TRACE(fmt::format("{} x {}", width, height));
        Rig game(RigOptions{.width = width, .height = height});
        // No table is handed over here, so level 5 comes from the game's own.
        game.startAfresh("AlphabetPuzzle", 5);
        waitForPiece(game);
        const Rect board = find<PuzzleScene>()->board()->worldBox();
        const Rect arrow = find<ZaveDorovuBackButton>()->worldBox();
        EXPECT_FALSE(board.intersects(arrow));
        EXPECT_GE(board.minY(), 0);
    }
}

TEST(WoodenPuzzle, APieceDropsInOnlyWhenItCoversMostOfItsOwnSlot) {
    Puzzle game(sheet("en-US 4 1", "FreePuzzle", {"A", "B"}));
    WoodPiece& a =
        *findIf<WoodPiece>([](const WoodPiece& p) { return p.pieceID.value.ends_with("/a"); });
    const PuzzleScene& scene = *find<PuzzleScene>();
    const Rect slotB = scene.board()->woodSlots.at("capitals_freepuzzle/b")->worldBox();
    carry(game, a, slotB.middle());
    EXPECT_EQ(scene.correctCount(), 0u);
    const Rect slotA = scene.board()->woodSlots.at("capitals_freepuzzle/a")->worldBox();
    const float tooFar = slotA.size.width * 0.45f;
    // A shift of 0.45 of the slot's width is too far, while 0.8 of that, or 0.36, is near enough:
    // the limit lies between the two.
    carry(game, a, slotA.middle() + Vec2(tooFar, 0));
    EXPECT_EQ(scene.correctCount(), 0u);
    carry(game, a, slotA.middle() + Vec2(tooFar * 0.8f, 0));
    EXPECT_EQ(scene.correctCount(), 1u);
}

TEST(WoodenPuzzle, OrderedPlayDealsThreeAndSendsAMissedPieceHome) {
    Puzzle game(sheet("en-US 4 1", "OrderedPuzzle", {"A", "B", "C", "D"}));
    const auto& scene = *find<OrderedPuzzleScene>();
    EXPECT_EQ(scene.deckNode()->size(), 3u);
    EXPECT_EQ(findAll<WoodPieceShadow>().size(), 3u);

    WoodPiece& b = *scene.deckNode()->woodPieces[1];
    const Vec2 home = b.position();
    // A tap without a move counts as a miss too: it brings the sound and a record, and the piece
    // ends exactly at home.
    game.tap(gripOf(b));
    game.wait(0.3f);
    EXPECT_EQ(b.position(), home);
    EXPECT_THAT(game.journal().sounds(), Contains("AlphabetPuzzle/Sounds/card_miss.m4a"));
    EXPECT_EQ(game.answers().size(), 1u);

    // A touch cancelled on the way glides home too, without a sound or a record.
    game.journal().clear();
    const Vec2 grip = gripOf(b);
    game.down(0, grip);
    game.move(0, grip + Vec2(-600, 0));
    game.cancel(0);
    game.wait(0.3f);
    EXPECT_EQ(b.position(), home);
    EXPECT_THAT(game.journal().sounds(), Not(Contains("AlphabetPuzzle/Sounds/card_miss.m4a")));
    EXPECT_THAT(game.answers(), ElementsAre());

    placeInItsSlot(game, b);
    game.wait(0.5f);
    // D joins A and C in the deck within half a second of B's placement, but is shown only during
    // the 0.4 seconds after that.
    EXPECT_EQ(scene.deckNode()->size(), 3u);
    WoodPiece& d = *scene.deckNode()->woodPieces[2];
    EXPECT_EQ(d.pieceID.value, "capitals_orderedpuzzle/d");
    EXPECT_FALSE(d.isVisible());
    game.wait(0.4f);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(findAll<WoodPieceShadow>().size(), 2u);  // only the first deal has shadows
}

TEST(WoodenPuzzle, TwoQuickPlacementsAreFollowedByOneFullDeal) {
    Puzzle game(sheet("en-US 4 1", "OrderedPuzzle", {"A", "B", "C", "D", "E"}));
    const DeckBase& deck = *find<OrderedPuzzleScene>()->deckNode();
    placeInItsSlot(game, *deck.woodPieces[0]);
    game.wait(0.2f);
    // A has left the deck, so index 0 is now B. This placement comes before a new deal has begun,
    // which leaves C alone.
    placeInItsSlot(game, *deck.woodPieces[0]);
    EXPECT_EQ(deck.size(), 1u);
    game.wait(0.9f);
    std::vector<std::string> dealt;
    for (const Ref<WoodPiece>& piece : deck.woodPieces) {
        EXPECT_TRUE(piece->isVisible());
        dealt.push_back(piece->pieceID.value);
    }
    EXPECT_THAT(dealt, ElementsAre("capitals_orderedpuzzle/c", "capitals_orderedpuzzle/d",
                                   "capitals_orderedpuzzle/e"));
}

// In ordered play the back arrow's tap also tells the entry that the puzzle was given up.
TEST(WoodenPuzzle, OnlyATapOnTheBackArrowOfAnOrderedPuzzleRunsItsFailure) {
    for (const bool byKey : {false, true}) {
        Puzzle game(sheet("en-US 4 1", "OrderedPuzzle", {"A", "B"}));
        int failures = 0;
        find<OrderedPuzzleScene>()->OnFail = [&failures] { ++failures; };
        if (byKey) {
            game.back();
        } else {
            game.tap(find<ZaveDorovuBackButton>());
        }
        game.wait(1);
        EXPECT_FALSE(game.isPlaying()) << byKey;
        // Leaving by key ends the game just as the arrow does, but without a call to OnFail.
        EXPECT_EQ(failures, byKey ? 0 : 1);
        EXPECT_THAT(game.answers(), ElementsAre());
    }
}

}  // namespace
