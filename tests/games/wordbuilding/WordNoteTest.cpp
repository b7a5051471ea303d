/*
 * Checks the word building game at three depths: the bare rules called as functions, the problem
 * bank reading a table with bad rows, and the scene played by touches. For the scene, short
 * problem strings become a table file, the level starts from it, and pieces are carried from the
 * plate to the note. Outcomes are read from the journal, which keeps what was spoken and which
 * answers were recorded, and from the slots and pieces of the scene. Several tests depend on
 * timing: a check comes while a piece is still grown or before the popup, so the waits belong to
 * what is tested.
 */
#include <gmock/gmock.h>

#include "base/MavoUtil.h"
#include "games/wordbuilding/WordNotePlayer.h"
#include "games/wordbuilding/wordnote/Rules.h"
#include "rig/Search.h"
#include "rig/WindowShapes.h"
#include "support/BareApp.h"
#include "toolkit/ProgressIndicator.h"

namespace {

using namespace wordnote_player;
using namespace WordNote;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

constexpr char kTablePath[] = "wordnote/wordnote_levels.tsv";

// Problems of worksheet 1 of a level, each its word, plate and refill; every piece may move.
std::string tableOf(int level, const std::vector<std::string>& problems) {
    std::string table;
    for (int number = 1; const std::string& problem : problems) {
        // The parts are word, plate and an optional refill, so a string needs at least one bar.
        // For level 7, "cat|ca,t" as the first problem gives the cells en-US, 7, 1, 1, cat and
        // "ca,t", and ends in FALSE because no third part is given.
        const auto cells = MavoUtil::split(problem, '|');
        table += fmt::format("en-US\t{}\t1\t{}\t{}\t{}\t\t-\t\tFALSE\t{}\n", level, number++,
                             cells[0], cells[1], cells.size() > 2 ? cells[2] : "FALSE");
    }
    return table;
}

// A running level whose table holds just the given problems. The journal is cleared last, after
// the plate is filled and a further second has passed, so that a test reads only what its own
// moves caused.
struct Game : Rig {
    Game(int level, const std::vector<std::string>& problems, bool debug = false)
        : Rig({.debug = debug, .files = {{kTablePath, tableOf(level, problems)}}}) {
        startAfresh("WordNote", level);
        waitForPlate(*this);
        wait(1);
        journal().clear();
    }

    WordNoteScene& game() { return *find<WordNoteScene>(); }
    // Puts a piece from the plate where its first letter lies in `column` of `row`.
    void put(const std::string& piece, int column, int row = 1) {
        // The column is that of the first letter, while a piece is carried by its centre, so
        // slotFor turns one into the other from the number of letters. The short wait lets the
        // drop be handled before the next move.
        carry(*this, pieceOnPlate(game(), piece), slotFor(game(), piece.size(), column, row));
        wait(0.2f);
    }
};

// The journal line expected for one answer. The work number counts problems from 0, and the text
// is what was read on the note, then the word: answer(2, 0, "x, cat") stands for an x dropped in
// the first problem of level 2.
std::string answer(int level, int work, std::string_view answers) {
    return answerLine("WordNote", fmt::format("level-{}-1/work-{}", level, work), answers);
}

TEST(WordNoteRules, TheGuideOpensTheCellsThatTheWordNeedsAndThenTheMiddleRow) {
    const std::tuple<int, std::size_t, int, int> cases[] = {
        {2, 5, 5, 9}, {2, 3, 6, 8}, {3, 4, 6, 9}, {4, 3, 1, 14}, {6, 9, 1, 14}};
    // Each case is level, word length, first and last open column. At levels 2 and 3 exactly as
    // many cells open as the word has letters, five for 5 to 9; at 4 and 6 the length no longer
    // counts and 1 to 14 are open. Row 0 stays closed in all of them.
    for (const auto& [level, length, first, last] : cases) {
        const OpenCells open = openCellsFor(level, length);
        EXPECT_TRUE(open.guided);
        EXPECT_EQ(open.first, first) << level << " " << length;
        EXPECT_EQ(open.last, last) << level << " " << length;
        EXPECT_FALSE(open.contains(first, 0));
    }
    EXPECT_TRUE(openCellsFor(7, 3).contains(0, 2));
    // An even piece has no middle letter and reaches one column further to the right: four letters
    // centred on 7 cover 6 to 9. The result is not cut at the note's edge, so a caller must expect
    // columns such as -1.
    EXPECT_THAT(coveredColumns(4, 7), ElementsAre(6, 7, 8, 9));
    EXPECT_THAT(coveredColumns(3, 0), ElementsAre(-1, 0, 1));
}

TEST(WordNoteRules, ARowReadsFreeCellsAsOneBlankAndFindsTheWordInsideALongerRun) {
    std::array<std::string, kColumns> letters;
    for (const auto& [column, letter] : {std::pair(2, "c"), {3, "a"}, {4, "t"}, {7, "s"}}) {
        letters[std::size_t(column)] = letter;
    }
    const RowText row = readRow(letters);
    // Columns 0 and 1, 5 and 6, and all from 8 on are free, and each such run becomes a single
    // blank, even at the ends. Places found in the text are given back as columns of the note, so
    // "cat s" ends at 7 although it has only five characters.
    EXPECT_EQ(row.text, " cat s ");
    EXPECT_EQ(findWord(row, "at"), std::pair(3, 4));
    EXPECT_EQ(findWord(row, "cat s"), std::pair(2, 7));
    EXPECT_EQ(findWord(row, "dog"), std::nullopt);
}

TEST(WordNoteRules, ThePiecesSpellTheWordPartByPartAndEachOnceWithoutARefill) {
    using Pieces = std::vector<std::string>;
    // The c alone would leave "at", which no piece can begin, so the answer has to be ca and t. In
    // "egg" the second g is what fails without a refill; with one, the same piece serves twice.
    EXPECT_EQ(spell("cat", {"t", "ca", "c"}, false), Pieces({"ca", "t"}));
    EXPECT_EQ(spell("a cat", {"a", "ca", "t"}, false), Pieces({"a", "ca", "t"}));
    EXPECT_EQ(spell("a cat", {"ac", "a", "t"}, false), std::nullopt) << "no piece spans a blank";
    EXPECT_EQ(spell("egg", {"e", "g"}, false), std::nullopt);
    EXPECT_EQ(spell("egg", {"e", "g"}, true), Pieces({"e", "g", "g"}));
}

TEST(WordNoteRules, TheShownPiecesLieOnTheWordsLettersWithItsBlanksInPlace) {
    EXPECT_THAT(answerCentres("cat", {"c", "at"}), ElementsAre(0, 1.5f));
    // Centres are counted in letters from the start of the word, blanks included: "bi" lies on 2
    // and 3, so its centre is 2.5, and "dog" on 6 to 8, so its centre is 7.
    EXPECT_THAT(answerCentres("a big dog", {"a", "bi", "g", "dog"}), ElementsAre(0, 2.5f, 4, 7));
    EXPECT_THAT(answerCentres("at", {"at", "xy"}), ElementsAre(0.5f, 2.5f))
        << "a piece beyond the word follows it";
}

struct NoteTables : BareApp {
    NoteTables() { addCurriculum("en"); }
};

TEST_F(NoteTables, RowsThatCannotBePlayedAreReportedAndTheLevelsCountUpToTheHighest) {
    // Only the first row gives a problem for level 1. The next four fail in turn: no piece holds
    // the g, one piece is empty, "dogss" is no part of the word, and the row stops after six
    // cells. The row with a blank language is passed over without a message, and the last one
    // belongs to level 12.
    addFile(kTable,
            "en-US\t1\t1\t1\tcat\tc,a,t\t\t-\t\t\"TRUE\"\t\"TRUE\"\n"
            "en-US\t1\t1\t2\tdog\td,o\t\t-\t\tFALSE\tFALSE\n"
            "en-US\t1\t1\t3\tdog\td,,o,g\t\t-\t\tFALSE\tFALSE\n"
            "en-US\t1\t1\t4\tdog\tdogss,d,o,g\tdogss\t-\t\tFALSE\tFALSE\n"
            "en-US\t1\t1\t5\tdog\tdo,g\n"
            "  \t1\t1\t6\tdog\td,o,g\t\t-\t\tFALSE\tFALSE\n"
            "en-US\t12\t1\t1\tpot\tp,o,t\t\t-\t\tFALSE\tFALSE\n");
    int sheet = 0;
    const auto problems = ProblemBank::getInstance().loadData(1, &sheet);
    ASSERT_EQ(problems.size(), 1u);
    // The two switches stand in quotation marks in the table and must still be read as true.
    EXPECT_TRUE(problems[0].refill && problems[0].flag);
    EXPECT_EQ(sheet, 1);
    EXPECT_THAT(logLines,
                ElementsAre(StartsWith("WordNote/WordNote_Levels.tsv:2: the pieces"),
                            StartsWith("WordNote/WordNote_Levels.tsv:3: the piece \"\""),
                            StartsWith("WordNote/WordNote_Levels.tsv:4: the piece \"dogss\""),
                            StartsWith("WordNote/WordNote_Levels.tsv:5: the row has 6")));
    // Only levels 1 and 12 have rows, yet twelve levels are listed; one in between, such as 5,
    // loads as an empty list.
    EXPECT_EQ(ProblemBank::getInstance().getLevels().size(), 12u);
    EXPECT_THAT(ProblemBank::getInstance().loadData(5, &sheet), IsEmpty());
}

TEST(WordNote, EveryDropOnTheNoteIsRecordedAndARunOfLettersIsSaid) {
    Game game(2, {"cat|t,ca,x", "hen|h,en"});
    game.put("x", 6);
    game.put("t", 8);
    EXPECT_THAT(game.journal().spoken(), ElementsAre("x", "t"));
    // At level 2 only the three middle cells are open for "cat", so row 2 does not take the x.
    // Lifting it off frees column 6 and records no answer.
    carry(game, *game.game().getNoteSlot(6, 1)->piece(), slotFor(game.game(), 1, 0, 2));  // off
    game.wait(0.2f);
    // The piece covers columns 6 and 7 and meets the t at 8. This one drop records two answers,
    // the piece and then the run it completes, but only the run is spoken.
    game.put("ca", 6);
    game.wait(1);
    EXPECT_THAT(game.journal().spoken(), ElementsAre("x", "t", "cat"));
    game.waitUntil([&] { return game.game().problemIndex() == 1; }, "the next word");

    EXPECT_THAT(game.journal().answerLines(),
                ElementsAre(answer(2, 0, "x, cat"), answer(2, 0, "t, cat"), answer(2, 0, "ca, cat"),
                            answer(2, 0, "cat, cat")));
}

TEST(WordNote, AWordOfTwoPartsIsSaidAsTheWordAndTheSpeakerSaysItAfterTheEnd) {
    Game game(7, {"a cat|a,ca,t"});
    // The a lies in column 3 and "ca" begins in 6, so two free cells part the words. They count as
    // one blank, and the row still reads "a cat".
    game.put("a", 3, 0);
    game.put("ca", 6, 0);
    game.put("t", 8, 0);
    game.wait(1.2f);
    EXPECT_EQ(game.journal().spoken().back(), "a cat");
    game.wait(1.85f);  // the last word is done, and the popup is yet to come
    game.journal().clear();
    game.tap(game.game().speaker().worldBox().middle());
    EXPECT_THAT(game.journal().spoken(), ElementsAre("a cat"));
    game.dismissCompletePopup();
}

TEST(WordNote, APieceSaidAtEitherEndOfTheNoteGrowsInwardsAndComesBack) {
    Game game(7, {"cat|ca,t,x,y"});
    const OpenCells& open = game.game().openCells();
    game.put("ca", open.first, 0);
    game.put("x", open.last, 0);
    for (const char* letters : {"ca", "x"}) {
        // Asking for a note slot passes over pieces that lie on the plate.
        const Piece& piece = *findIf<Piece>(
            [&](const Piece& piece) { return piece.getLetter() == letters && piece.noteSlot(); });
        // Checked first, because the margins below say something about a grown piece only if it is
        // grown at this moment.
        EXPECT_GT(piece.body().scale(), 1) << letters << " is being said";
        // Clear of the window's edge, not touching it.
        const Rect box = piece.body().worldBox();
        EXPECT_GE(box.minX(), 20) << letters;
        EXPECT_LE(box.maxX(), winSize().width - 20) << letters;
    }
    game.wait(1.5f);
    for (const Piece* piece : findAll<Piece>()) {
        // The body moves and grows inside its piece, so being back means standing in the middle of
        // the piece again.
        EXPECT_EQ(piece->body().position(), piece->contentSize().middle());
    }
}

TEST(WordNote, ThePiecesOfARunThatIsSaidGrowClearOfEachOther) {
    Game game(7, {"lizard|li,zar,d"});
    // "li" covers columns 2 and 3 and "zar" begins in 4. Lying edge to edge, they would overlap if
    // each merely grew in place.
    game.put("li", 2, 0);
    game.put("zar", 4, 0);
    EXPECT_EQ(game.journal().spoken().back(), "lizar");
    const auto bodyOf = [&](const char* letters) {
        return findIf<Piece>([&](const Piece& piece) {
                   return piece.getLetter() == letters && piece.noteSlot();
               })
            ->body()
            .worldBox();
    };
    const Rect li = bodyOf("li"), zar = bodyOf("zar");
    // The piece has two letters and fills two cells at rest, so a greater width shows that it has
    // grown. Without this, the next check would also pass for pieces at rest.
    EXPECT_GT(li.size.width, game.game().getNoteSlot(2, 0)->worldBox().size.width * 2)
        << "the run is being said";
    EXPECT_LE(li.maxX(), zar.minX()) << "the i of li is not under zar";
}

TEST(WordNote, APieceStillHeldWhenTheWordStandsGoesBackToThePlateUnjudged) {
    Game game(7, {"at|a,t,o", "it|i,t"});
    Piece& spare = pieceOnPlate(game.game(), "o");
    // Pointer 1 keeps hold of the o while the other two pieces complete the word.
    game.down(1, spare.worldBox().middle());
    game.put("a", 3, 0);
    game.put("t", 4, 0);
    const NoteSlot& free = *game.game().getNoteSlot(10, 2);
    // The slot is free and lies in an open row, so only the solved word can be the reason for
    // refusing the piece. No answer for the o may appear in the journal either.
    game.move(1, free.worldBox().middle());
    game.up(1);
    game.wait(0.3f);
    EXPECT_TRUE(spare.isOnPlate());
    EXPECT_TRUE(free.getLetter().empty());
    game.waitUntil([&] { return game.game().problemIndex() == 1; }, "the next word");
    EXPECT_THAT(game.journal().answerLines(),
                ElementsAre(answer(7, 0, "a, at"), answer(7, 0, "t, at"), answer(7, 0, "at, at")));
}

TEST(WordNote, APieceHeldWhileAnotherGoesBackToThePlateStaysInPlay) {
    Game game(7, {"cat|c,a,t,x|TRUE"});
    Piece& first = pieceOnPlate(game.game(), "x");
    const PlateSlot& plate = *first.plate();
    game.down(0, first.worldBox().middle());  // a fresh x comes onto the plate
    game.move(0, {1280, 300});
    Piece& second = *plate.pieces().back();
    game.down(1, second.worldBox().middle());  // and another
    game.move(0, plate.worldBox().middle());
    game.up(0);  // the first goes back, and the spare ones on the plate fade away
    const NoteSlot& cell = slotFor(game.game(), 1, 6, 0);
    game.move(1, cell.worldBox().middle());
    game.up(1);
    game.wait(1);
    const std::vector<Piece*> pieces = findAll<Piece>();
    // The slot's piece is looked up by address among the pieces alive in the scene, so the check
    // does not have to read the piece itself. It would fail if the piece had gone with the spare
    // ones.
    EXPECT_EQ(std::ranges::count(pieces, cell.piece()), 1);
    game.put("t", 7, 0);  // reads the run of letters, the held piece's among them
    EXPECT_EQ(game.journal().spoken().back(), "xt");
}

TEST(WordNote, SkipDoesNothingWhileASolvedWordOrTheEndIsUnderWay) {
    Game game(7, {"at|a,t", "it|i,t"}, /*debug=*/true);
    game.put("a", 3, 0);
    game.put("t", 4, 0);
    // The word "at" already stands, so the game moves on by itself. If one of these taps counted
    // as well, the index would pass 1 during the wait below.
    for (int tap = 0; tap < 3; ++tap) game.tap(findText("Skip"));
    game.waitUntil([&] { return game.game().problemIndex() == 1; }, "the next word");
    game.wait(1);
    EXPECT_EQ(game.game().problemIndex(), 1);
    WordNoteScene& scene = game.game();
    game.tap(findText("Skip"));
    // The first Skip has ended the last problem. The index stays at 2, the number of problems,
    // however often the button is tapped after that.
    for (int tap = 0; tap < 3; ++tap) game.tap(findText("Skip"));
    EXPECT_EQ(scene.problemIndex(), 2);
    game.dismissCompletePopup();
}

TEST(WordNote, ACancelledPieceFromTheNoteTakesItsCellsAgain) {
    Game game(7, {"cat|c,a,t"});
    game.put("c", 2, 0);
    NoteSlot& cell = *game.game().getNoteSlot(2, 0);
    Piece& piece = *cell.piece();
    game.down(0, piece.worldBox().middle());
    game.move(0, {1280, 300});
    // Lifting a piece frees its cells at once, before it is known where it will land.
    EXPECT_TRUE(cell.getLetter().empty());
    game.cancel(0);
    game.wait(0.2f);
    EXPECT_EQ(cell.getLetter(), "c");
    EXPECT_EQ(piece.noteSlot(), &cell);
    // Going back after a cancelled touch is no new drop, so only the first one is recorded.
    EXPECT_THAT(game.journal().answerLines(), ElementsAre(answer(7, 0, "c, cat")));
}

TEST(WordNote, APieceThatWouldReachPastTheEdgeGoesBackToThePlate) {
    Game game(7, {"cat|cat"});
    Piece& piece = pieceOnPlate(game.game(), "cat");
    // Centred on column 0, three letters would cover -1 to 1. The slot is given directly, since
    // put() names the column of the first letter, which here lies outside the note.
    carry(game, piece, *game.game().getNoteSlot(0, 0));
    game.wait(0.3f);
    EXPECT_TRUE(piece.isOnPlate());
    EXPECT_THAT(game.journal().answerLines(), IsEmpty());
}

// Where the game is as wide as the window, a piece in the note's first or last column would lie
// at the window's side.
TEST(WordNote, TheNotesEndColumnsAreClosedWhereTheyTouchTheWindowsSides) {
    const std::tuple<int, int, int, int> cases[] = {
        {1280, 900, 1, 14}, {1024, 768, 1, 14}, {1920, 1080, 0, 15}};
    for (const auto& [width, height, first, last] : cases) {
        Rig rig({.width = width, .height = height});
        rig.startAfresh("WordNote", 7);
        const WordNoteScene& game = waitForPlate(rig);
        EXPECT_EQ(game.openCells().first, first) << width << "x" << height;
        EXPECT_EQ(game.openCells().last, last) << width << "x" << height;
        for (int row = 0; row < kRows; ++row) {
            // A closed column answers null in every row, not only in the middle one.
            EXPECT_EQ(game.isPlaceableNoteSlot(0, row) != nullptr, first == 0) << row;
            EXPECT_EQ(game.isPlaceableNoteSlot(kColumns - 1, row) != nullptr, last == 15) << row;
        }
    }
}

// The photo, turned, reached with its corner to within a few pixels of the window's top.
TEST(WordNote, TheTiltedPhotoKeepsTheBackArrowsMarginFromTheTop) {
    constexpr float kMargin = 25;  // of the back arrow from the window's corner
    for (const auto& [width, height] : kShapes) {
        Rig rig({.width = width, .height = height});
        rig.startAfresh("WordNote", 1);
        waitForPlate(rig);
        const Node* photo = findNamed("photo");
        ASSERT_NE(photo, nullptr);
        // Heights grow upwards, so the top of the box is the highest point of the photo.
        EXPECT_LE(photo->worldBox().maxY(), winSize().height - kMargin) << width << "x" << height;
    }
}

// Without a refill, a piece that the hand left where another belongs is the only one of its kind.
TEST(WordNote, ThePlayerFinishesAWordBegunByHand) {
    Game game(7, {"cat|c,a,t", "it|i,t"});
    const int first = game.game().openCells().first;
    // The hand leaves "ac" at the left end. The plate holds no second a or c, so play() has to
    // take these two up again to spell the word. How many other answers it records on the way is
    // left open.
    game.put("a", first, 0);
    game.put("c", first + 1, 0);
    game.play();
    EXPECT_THAT(game.journal().answerLines(), testing::Contains(answer(7, 0, "cat, cat")));
    EXPECT_THAT(game.journal().answerLines(), testing::Contains(answer(7, 1, "it, it")));
}

}  // namespace
