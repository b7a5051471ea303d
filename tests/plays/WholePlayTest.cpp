// Every level of every game, played right and played with a wrong answer first, at the three
// window shapes, is looked at whenever it has come to rest: after each move, and with the closing
// popup up. No text and nothing to be touched lies outside the window or under the back arrow or
// the dots, no piece lies over another, no text's letters lie under what is drawn over them or
// reach out of their key or card, and nothing of the game is drawn above the popup's dimming.
#include <gmock/gmock.h>

#include "base/Random.h"
#include "engine/Store.h"
#include "games/sentences/ReadingBirdPlayer.h"
#include "plays/Exceptions.h"
#include "plays/Ledger.h"
#include "plays/Marks.h"
#include "plays/Onlooker.h"
#include "plays/WholePlayFailures.h"

namespace {

constexpr std::string_view kFlyingPast =
    "the insects fly past and over one another, and the one to be caught can be under another";

constexpr std::string_view kShadowOnTheChart =
    "the shadow of a piece let go away from its place falls on the chart's numbers at its edge";

constexpr std::string_view kKeeperFlies =
    "a goal knocks the goalkeeper spinning out of the field over the upper right edge, and it "
    "stays away until the next problem";

constexpr std::string_view kMissSwings =
    "a miss swings the whole screen, the back arrow with it, 50 to each side for a quarter of a "
    "second, and the next card may be taken while it swings";

constexpr bool kHidingItWhole = true;
constexpr std::string_view kStoryOverThePage =
    "the story panel lies over the question page while it is open, and is slid aside to answer";
constexpr std::string_view kSpeakerOverThePage =
    "the speaker of a story to listen to lies on its panel, over the question page while the "
    "panel is open";

constexpr std::string_view kCardsInTheTray =
    "the book quiz's cards wait in the tray until they are put in their gaps or slots";

constexpr std::string_view kArrowsOut =
    "the page arrows slide out beyond the edges while a page turns, and stay out once the "
    "credits, the last page, are reached: the book has ended and the closing popup comes up";

// What lies there on purpose later in a play, beside what does from its start.
constexpr Exception kInPlay[] = {
    {"Labeling", "LabelingPiece", kWhollyOutside | kCutByAnEdge,
     "the cards fly in one by one from beyond the right edge, and a puzzle of many labels takes "
     "longer to come than a move is waited for"},
    {"Labeling", "LabelingPiece", kOverAnotherPiece,
     "a card put on its label lies on the picture that the label names", kEveryShape,
     "Sprite picture"},
    {"PatternTrain", "zavedorovu::patterntrain::Box", kWhollyOutside,
     "the cards of a pattern wait below the lower edge to rise, and leave beyond the left edge"},
    {"PatternTrain", "zavedorovu::patterntrain::Box fixedBox", kWhollyOutside | kCutByAnEdge,
     "the blocks that stand in the cars come in with their train from beyond the right edge, and "
     "leave with it beyond the left"},
    {"DoubleDigit", "JotPlane", kOverAnotherPiece,
     "a page that is turned over lies on the next one, which it uncovers", kEveryShape, "JotPlane"},
    {"DoubleDigit", "Label turningAway", kFaint,
     "a solved page's numbers roll up with it as it turns away, onto the back of the roll, while "
     "the next problem already stands on the page beneath"},
    {"DoubleDigit", "Label beneath", kHiddenInPart,
     "the next problem, written on the page beneath, is uncovered as the solved page rolls away"},
    {"DoubleDigit", "ui::Button trash", kOverAnotherPiece,
     "the trash sits on the notebook's binding, over the corner of the page that it wipes",
     kEveryShape, "JotPlane"},
    {"NumberTrain", "AnswerPiece", kWhollyOutside,
     "the numbers of the next problem wait below the lower edge to rise"},
    {"NumberTrain", "TrainCar", kWhollyOutside,
     "the cars of the next problem wait beyond the edge to drive in, and leave beyond the other"},
    {"AnimalPuzzle", "AnimalPiece", kOverAnotherPiece,
     "a piece let go away from its place stays where it was let go, kept inside the window, over "
     "other pieces too",
     kEveryShape, "AnimalPiece"},
    {"HundredPuzzle", "Sprite number", kHiddenInPart,
     "a piece let go away from its place stays where it was let go, over the chart's numbers too"},
    {"HundredPuzzle", "Sprite number", kFaint, kShadowOnTheChart, "1024x768"},
    {"HundredPuzzle", "Sprite number", kFaint, kShadowOnTheChart, "1920x1080"},
    {"MovingInsects", "zavedorovu::countfield::Insect", kOverAnotherPiece, kFlyingPast, kEveryShape,
     "zavedorovu::countfield::Insect"},
    {"MovingInsects", "zavedorovu::Button back", kWhollyOutside | kCutByAnEdge,
     "the deck waits face down beyond the right edge, and deals its cards in"},
    {"MovingInsects", "zavedorovu::Button back", kOverAnotherPiece,
     "the deck's cards lie stacked face down on one another until they are dealt", kEveryShape,
     "zavedorovu::Button back"},
    // At rest they lie whole on their half of the screen, clear of the frame.
    {"NumberTracing", "zavedorovu::countfield::Insect", kOutside | kUnderTheFrame, kFlyingInsects},
    {"NumberTracing", "zavedorovu::countfield::Insect", kOverAnotherPiece, kFlyingPast, kEveryShape,
     "zavedorovu::countfield::Insect"},
    {"RovurAver", "RovurAver::Mango", kOverAnotherPiece,
     "a mango lies in its slot of the crate or tray box that holds it, which takes touches to be "
     "closed and carried",
     kEveryShape, "RovurAver::Box"},
    {"Spelling", "zavedorovu::spelling::CorrectBall", kOutside | kNearTheSide,
     "a spelt word's letter balls, and as a word comes the letters to spell, fall out of their "
     "slots and on beyond the lower edge, and the play may be looked at while they pass it"},
    {"Spelling", "zavedorovu::spelling::WordImage", kWhollyOutside,
     "a spelt word's picture slides out beyond the left edge"},
    {"LRComprehension", "ui::Button storyPanel", kCutByAnEdge,
     "the story panel, slid aside, peeks in at the right edge as the tab that opens it again"},
    // Open, the story hides the question page whole: its question, its answers and its words to
    // order. Slid aside, it keeps clear of them, and lying over a part of one is a fault.
    {"LRComprehension", "ui::Button storyPanel", kOverAnotherPiece, kStoryOverThePage, kEveryShape,
     "quiz::TextBlock", kHidingItWhole},
    {"LRComprehension", "ui::Button storyPanel", kOverAnotherPiece, kStoryOverThePage, kEveryShape,
     "quiz::TextAnswerItem", kHidingItWhole},
    {"LRComprehension", "ui::Button storyPanel", kOverAnotherPiece, kStoryOverThePage, kEveryShape,
     "quiz::WordBlock", kHidingItWhole},
    {"LRComprehension", "ui::Button openTab", kOverAnotherPiece,
     "the tab that opens the story lies on the edge of its panel, slid aside", kEveryShape,
     "ui::Button storyPanel"},
    {"LRComprehension", "ui::Button closeTab", kOverAnotherPiece,
     "the tab that slides the story aside lies on the edge of its panel", kEveryShape,
     "ui::Button storyPanel"},
    {"LRComprehension", "ui::Button closeTab", kOverAnotherPiece,
     "the tab that slides the story aside lies on the edge of its panel, over the answers while "
     "the story is open",
     "1280x900", "quiz::TextAnswerItem"},
    {"LRComprehension", "ui::Button closeTab", kOverAnotherPiece,
     "the tab that slides the story aside lies on the edge of its panel, over the answers while "
     "the story is open",
     "1920x1080", "quiz::TextAnswerItem"},
    // At 4:3 the answers stand further left, clear of the panel slid aside.
    {"LRComprehension", "ui::Button closeTab", kCrowded,
     "the tab that slides the story aside lies on the edge of its panel, just beside the answers' "
     "ends while the story is open",
     "1024x768", "quiz::TextAnswerItem"},
    {"LRComprehension", "LRSoundButton", kOverAnotherPiece, kSpeakerOverThePage, kEveryShape,
     "quiz::TextBlock"},
    // Where less of the speaker lies over an answer of the page beneath, it is found crowding it.
    {"LRComprehension", "LRSoundButton", kOverAnotherPiece | kCrowded, kSpeakerOverThePage,
     kEveryShape, "quiz::TextAnswerItem"},
    {"LRComprehension", "LRSoundButton", kOverAnotherPiece | kCrowded, kSpeakerOverThePage,
     kEveryShape, "quiz::WordBlock"},
    {"LRComprehension", "Sprite listening", kOverAnotherPiece,
     "the ear above the speaker of a story to listen to lies on its panel, over the question page "
     "while the panel is open",
     kEveryShape, "quiz::TextAnswerItem"},
    {"Comprehension", "quiz::WordBlock", kOverAnotherPiece, kCardsInTheTray, kEveryShape,
     "NineSlice tray"},
    {"Comprehension", "quiz::TextBlock", kOverAnotherPiece, kCardsInTheTray, kEveryShape,
     "NineSlice tray"},
    {"Comprehension", "quiz::ImageBlock", kOverAnotherPiece, kCardsInTheTray, kEveryShape,
     "NineSlice tray"},
    {"Comprehension", "quiz::ImageAnswerItem", kFaint,
     "a chosen wrong picture fades to a fifth of itself, as the quiz means it to: a light or "
     "bright picture faded changes little in lightness, and what shows the child which card was "
     "chosen is its dark grey rim, at 4:1 against the amber rim that it had"},
    {"NumberTracing", "Sprite glow", kFaint,
     "the glow that marks the insects to tap blinks, as the game means it to: every few seconds it "
     "grows from nothing over its insect to nine tenths of the insect's width and shrinks back to "
     "nothing, and caught on its way its thin rims lie on the insect's own colours"},
    {"LetterTrace", "Label letter", kFaint,
     "the traced letter is drawn again in a darker brown over the first letter of its word, so "
     "that it stands out within the word: it lies on that letter, and the word stands at 4.5:1"},
    {"WhatIsThis", "STTopCard wrong", kOverAnotherPiece,
     "a chosen wrong answer's card comes down over the question's card, stands there a moment and "
     "leaves",
     kEveryShape, "STTopCard question"},
    {"WordMachine", "Label wheelLetter", kHiddenInPart,
     "the wheel's letters above and below the one that it shows roll in and out of its window, "
     "where the window's frame lies over their ends"},
    {"WordKicker", "Sprite goalkeeper", kOutside, kKeeperFlies},
    {"VuzuZarira", "Sprite goalkeeper", kOutside, kKeeperFlies},
    {"EquationMaker", "Sprite balloon", kCutByAnEdge,
     "the balloons that carry the solved sum rise from the lower edge, and their strings hang down "
     "out of the window"},
    {"FishTank", "Sprite fish", kOverAnotherPiece, "the fish swim in their tank", kEveryShape,
     "Sprite tank"},
    {"Book", "ui::Button left", kWhollyOutside, kArrowsOut},
    {"Book", "ui::Button right", kWhollyOutside, kArrowsOut},
    // What stands near the window's sides, close to its neighbours or under what passes on
    // purpose.
    {"MovingInsects", "zavedorovu::countfield::Insect", kNearTheSide, kFlyingInsects},
    {"MovingInsects", "zavedorovu::countfield::Insect", kCrowded | kCovered, kFlyingPast},
    {"NumberTracing", "zavedorovu::countfield::Insect", kNearTheSide, kFlyingInsects},
    {"NumberTracing", "zavedorovu::countfield::Insect", kCrowded | kCovered, kFlyingPast},
    {"NumberTracing", "zavedorovu::tracefield::TraceField", kNearTheSide, kTracingSurface},
    {"EquationMaker", "ZaveDorovuBackButton back", kNearTheSide, kMissSwings},
    {"NumberTrain", "ZaveDorovuBackButton back", kNearTheSide, kMissSwings},
    {"PatternTrain", "ZaveDorovuBackButton back", kNearTheSide, kMissSwings},
    {"SoundTrain", "ZaveDorovuBackButton back", kNearTheSide, kMissSwings},
    {"AnimalPuzzle", "AnimalPiece", kCrowded,
     "the pieces of the picture interlock, knob in hollow, where they are laid, and a piece let go "
     "away from its place stays where it was let go"},
    {"RovurAver", "RovurAver::Mango", kCrowded,
     "the mangoes lie side by side in the slots of the crate or tray box that holds them"},
    {"ReadingBird", "Sprite bird", kCovered,
     "the rings that show the bird listening pulse round it while the child reads"},
    {"Labeling", "Sprite picture", kCovered,
     "the labels lie on the picture, each just below the thing that it names, as the labels of a "
     "labelled drawing do"},
};

const std::vector<Exception> kExceptions = [] {
    std::vector<Exception> all(std::begin(kFromTheStart), std::end(kFromTheStart));
    all.insert(all.end(), std::begin(kInPlay), std::end(kInPlay));
    return all;
}();

// The shapes that a child must tell apart from what lies behind them, at 3:1.
struct ShapeToTellApart {
    std::string_view game;
    std::string_view node;  // its class, and its name after a blank
    // All its pixels, or only its core, where its body is what a child follows, as a drawn line's
    // is and not the soft edges that fade into the water.
    MarkWeight weight = MarkWeight::AsAShape;
};

// The road that a tracing game's stroke follows.
constexpr std::string_view kTracedLetter = "zavedorovu::tracefield::TraceGlyphNode";

constexpr ShapeToTellApart kShapesToTellApart[] = {
    {"AlphabetPuzzle", "Sprite hole"},  // where a piece goes
    {"NumberPuzzle", "Sprite hole"},
    // A loose piece, against the table or the board that it lies on.
    {"AlphabetPuzzle", "zavedorovu::woodenpuzzles::WoodPiece"},
    {"NumberPuzzle", "zavedorovu::woodenpuzzles::WoodPiece"},
    {"ThirtyPuzzle", "Sprite hole"},  // where a missing number goes
    // A figure drawn at one of three sizes on a plain block, to tell the sizes of the pattern by.
    {"PatternTrain", "Sprite figure"},
    // The road to trace, on the sky, the sea or the sand.
    {"TutorialTrace", "zavedorovu::tutorialtrace::ScratchStroke"},
    {"LetterTrace", kTracedLetter},
    {"LetterTracingCard", kTracedLetter},
    {"NumberTracing", kTracedLetter},
    {"NumberTracingExt", kTracedLetter},
    {"WordTracing", kTracedLetter},
    // The word that the book quiz gives to trace, on the paper.
    {"Comprehension", kTracedLetter},
    // The lines that the child draws from a picture to its match, over the water.
    {"LineMatching", "DrawNode", MarkWeight::ByItsCore},
    // The lines that the child draws between the book quiz's columns, on the paper.
    {"Comprehension", "DrawNode matchLine", MarkWeight::ByItsCore},
    // The slot that a word's block goes in, on the board.
    {"WordMatrix", "WordMatrixSlotBlock"},
};

std::vector<std::string_view> shapesToTellApartIn(std::string_view game, MarkWeight weight) {
    std::vector<std::string_view> names;
    for (const ShapeToTellApart& shape : kShapesToTellApart) {
        if (shape.game == game && shape.weight == weight) names.push_back(shape.node);
    }
    return names;
}

// What a child counts that is a part of a piece to see, by its class and the start of its name,
// before its number: nothing may lie over it at a rest. Texts and the pieces to see are held so
// too.
struct PartToCount {
    std::string_view game;
    std::string_view start;
};

constexpr PartToCount kPartsToCount[] = {
    {"MultiplicationBoard", "Sprite bulb"},  // the lamps of a string
};

std::vector<std::string_view> partsToCountIn(std::string_view game) {
    std::vector<std::string_view> starts;
    for (const PartToCount& part : kPartsToCount) {
        if (part.game == game) starts.push_back(part.start);
    }
    return starts;
}

// The marks of what is current or chosen that are nodes of their own (a glow, a frame, a ring), at
// 3:1 against what lies behind them. The marks that are a change of a node's look are found in
// plays/Marks.cpp.
struct MarkToTellApart {
    std::string_view game;
    std::string_view node;  // its class, and its name after a blank
    MarkWeight weight;
};

// The pen's marker sits at the start of the stroke to trace now, and moves with the pen. Its
// coral disc is the mark: the white rim and arrow that part it from a dark stroke change the cream
// paper little, so only its core counts.
constexpr std::string_view kCursor = "zavedorovu::tracefield::TraceCursor cursor";

constexpr MarkToTellApart kMarks[] = {
    {"LetterTrace", kCursor, MarkWeight::ByItsCore},
    {"LetterTracingCard", kCursor, MarkWeight::ByItsCore},
    {"NumberTracing", kCursor, MarkWeight::ByItsCore},
    {"NumberTracingExt", kCursor, MarkWeight::ByItsCore},
    {"WordTracing", kCursor, MarkWeight::ByItsCore},
    {"TutorialTrace", kCursor, MarkWeight::ByItsCore},
    // A traced number's insects glow to be tapped: the glow's halo fades into the grass, so only
    // its core counts.
    {"NumberTracing", "Sprite glow", MarkWeight::ByItsCore},
    // The lamp that shines on the egg to fill: its shade and the brightest of its light, not the
    // soft edge of the beam.
    {"MissingNumber", "Node lamp", MarkWeight::ByItsCore},
    // The spot in the car that the pattern's next box is to fill.
    {"PatternTrain", "Sprite emptySpot", MarkWeight::AsAShape},
    // The box of the sum that the number card is to fill.
    {"RovurAver", "Sprite blank", MarkWeight::AsAShape},
    // The gap in the sentence that the letter or mark is to fill.
    {"SentenceBridge", "Sprite slot", MarkWeight::AsAShape},
    // The empty hole of the word that a letter ball is to fill; a filled one is hidden by its ball.
    {"Spelling", "Sprite hole", MarkWeight::AsAShape},
    // The dim lamps of the column that the next string hangs in: their box is mostly the night
    // sky between them, so only what they draw counts.
    {"MultiplicationBoard", "Node guide", MarkWeight::ByItsCore},
};

std::vector<std::string_view> marksIn(std::string_view game, MarkWeight weight) {
    std::vector<std::string_view> names;
    for (const MarkToTellApart& mark : kMarks) {
        if (mark.game == game && mark.weight == weight) names.push_back(mark.node);
    }
    return names;
}

std::string_view playName(Manner manner, bool isComingBack) {
    if (isComingBack) return "coming back";
    return manner == Manner::Right ? "played right" : "erring first";
}

// Each play is its own: it plays alike whatever came before it in the case or in the test
// program, so that a case run alone does what it does among the others, and its rests are looked
// at on the same of its frames.
void launchOwnPlay(Rig& rig, const std::string& game, const PlayableLevel& level,
                   std::string_view play) {
    rig.beginOwnPlay(fmt::format("{} level {}, {}", game, levelName(level), play));
    rig.launch(game, level.level, level.parameter);
}

class WholePlay : public testing::TestWithParam<std::tuple<std::string, WindowShape>> {
protected:
    void SetUp() override {
        // The counting game, whose labels every text was once measured by, must reach the least
        // height too; in a rig of its own, so that nothing of it (the coins that it gives, the
        // time that it takes, what it draws at random) reaches the case's play.
        ASSERT_TRUE(Onlooker::countingLabelsReachTheLeastHeight(shape()));
        rig.emplace(options());
        rig->waitForTitle();
        onlooker.emplace(*rig, shape());
        const Player::Description& player = Player::all().at(game());
        lookAlsoFor(player.piecesToSee, player.picturesThatRead, player.dimmings);
    }

    void TearDown() override {
        lookAlsoFor({}, {});
        onlooker.reset();
        rig.reset();
        EXPECT_EQ(Object::liveCount(), 0) << "nodes were leaked";
    }

    RigOptions options() const { return {.width = shape().width, .height = shape().height}; }
    const std::string& game() const { return std::get<0>(GetParam()); }
    const WindowShape& shape() const { return std::get<1>(GetParam()); }

    // `isComingBack`: the answers of the play before are kept, so that a game which saves them
    // shows what it offers a child who comes back to it.
    void playLevel(const PlayableLevel& level, Manner manner, bool isComingBack = false) {
        const std::string name = levelName(level);
        const std::string_view play = playName(manner, isComingBack);
        if (manner == Manner::Right && !isComingBack) onlooker->contrast().forget();
        if (!isComingBack) forgetSavedAnswers();
        launchOwnPlay(*rig, game(), level, play);
        const OwnNodes own{
            shapesToTellApartIn(game(), MarkWeight::AsAShape),
            marksIn(game(), MarkWeight::AsAShape), marksIn(game(), MarkWeight::ByItsCore),
            shapesToTellApartIn(game(), MarkWeight::ByItsCore), partsToCountIn(game())};
        const auto look = [&](const std::string& moment, bool isPopupUp, Standing standing) {
            const std::string when = fmt::format("{}, {}", play, moment);
            bool failed = false;
            for (const Finding& finding : onlooker->lookAt(game(), own, isPopupUp, standing))
                failed |= ledger->judge(name, when, finding);
            if (failed || Onlooker::kKeepsEveryRest) onlooker->keepTheScreen(game(), name, when);
        };
        const Rests rests(*rig, look, isPlayedWithoutTouches(game()));
        EXPECT_NO_THROW(rig->play(manner)) << game() << " level " << name << ", " << play;
        const std::string where =
            fmt::format("{} level {} at {}, {}", game(), name, shapeName(shape()), play);
        // A play that is never looked at, or never with its closing popup up, passes every rule
        // unseen. One that ends as left, as the timed test does, shows no popup.
        const auto& endsAsQuit = Player::all().at(game()).endsAsQuit;
        if (!endsAsQuit || !endsAsQuit(level)) {
            EXPECT_GT(rests.looksWithThePopup(), 0)
                << where << ": the play was never looked at with the closing popup up";
        }
        if (isPlayedWithoutTouches(game())) {
            EXPECT_GT(rests.looksBeforeThePopup(), 0)
                << where << ": the play was never looked at before its end";
            return;
        }
        EXPECT_GT(rests.looksWithTouches(), 0) << where << ": the play never takes touches";
    }

    bool savesAnswers() const { return !Player::all().at(game()).savesAnswersUnder.empty(); }

    // A play that saves its answers as it goes, as the timed test does, would offer the play
    // after it only to cancel what the first had finished: each play begins afresh instead.
    void forgetSavedAnswers() {
        if (!savesAnswers()) return;
        const std::string& prefix = Player::all().at(game()).savesAnswersUnder;
        std::vector<std::string> saved;
        for (const auto& [key, value] : store::all()) {
            if (key.starts_with(prefix)) saved.push_back(key);
        }
        for (const std::string& key : saved) store::remove(key);
    }

    std::optional<Rig> rig;
    std::optional<Onlooker> onlooker;
    std::optional<Ledger> ledger;
};

// The games of the table, and the books and video lessons, which are played by the name of their
// kind.
std::vector<std::string> gamesBooksAndVideos() {
    std::vector<std::string> names = gamesWithPlayers();
    names.push_back("Book");
    names.push_back("Video");
    return names;
}

TEST_P(WholePlay, AtEveryRestOfEveryLevel) {
    ledger.emplace(game(), shape(), kExceptions, kWholePlayKnownFailures, Onlooker::kLooksFor);
    const std::vector<PlayableLevel> levels = playableLevels().at(game());
    for (const PlayableLevel& level : levels) {
        for (const Manner manner : {Manner::Right, Manner::ErrFirst}) playLevel(level, manner);
        if (savesAnswers()) playLevel(level, Manner::Right, /*isComingBack=*/true);
    }
    ledger->expectEachUsed();
    for (const std::string& name : neverSeen()) {
        ADD_FAILURE() << game() << " at " << shapeName(shape()) << ": the player names " << name
                      << " for a child to see, and nothing on screen ever matched it";
    }
    for (const std::string& name : dimmingsNeverShown()) {
        ADD_FAILURE() << game() << " at " << shapeName(shape()) << ": the player names " << name
                      << " as the game's own dimming, and no look ever found it shown";
    }
    if (!Onlooker::kDraws) return;
    for (const MarkToTellApart& mark : kMarks) {
        EXPECT_TRUE(mark.game != game() || onlooker->contrast().hasMeasured(mark.node))
            << game() << " at " << shapeName(shape()) << ": the mark " << mark.node
            << " was never measured";
    }
    for (const ShapeToTellApart& tellApart : kShapesToTellApart) {
        EXPECT_TRUE(tellApart.game != game() || onlooker->contrast().hasMeasured(tellApart.node))
            << game() << " at " << shapeName(shape()) << ": the shape " << tellApart.node
            << " was never measured";
    }
    // Every game's own marks, the current dot and a chosen answer's look, as they were shown.
    for (const std::string& look : onlooker->contrast().looksNeverMeasured()) {
        ADD_FAILURE() << game() << " at " << shapeName(shape()) << ": " << look
                      << " stood in the window and was never measured apart from its unmarked "
                         "look";
    }
    for (const std::string_view look : lookedForIn(game())) {
        EXPECT_TRUE(onlooker->contrast().hasMeasured(look))
            << game() << " at " << shapeName(shape()) << ": the look of " << look
            << " was never measured";
    }
}

INSTANTIATE_TEST_SUITE_P(Pack, WholePlay,
                         testing::Combine(testing::ValuesIn(gamesBooksAndVideos()),
                                          testing::ValuesIn(kShapes)),
                         [](const auto& info) {
                             return std::get<0>(info.param) + "_" +
                                    shapeName(std::get<1>(info.param));
                         });

// What a play did, as the whole play sees it: each look, on which of the play's frames, and where
// what is to be seen or touched lay then; and all that the app did that can be seen from outside,
// records and sounds with their time stamps, each on its frame of the play.
std::vector<std::string> traceOfAPlay(Rig& rig, const std::string& game, Manner manner) {
    const PlayableLevel level = playableLevels().at(game).front();
    launchOwnPlay(rig, game, level, playName(manner, false));
    const double start = rig.now();
    const auto frameOf = [&](double time) { return std::lround((time - start) * 60); };
    std::vector<std::string> trace;
    const Rests rests(rig, [&](const std::string& moment, bool isPopupUp, Standing standing) {
        trace.push_back(fmt::format("{}: {}{} ({})", frameOf(rig.now()), moment,
                                    isPopupUp ? ", popup" : "", int(standing)));
        for (Node* node : nodesToSee()) {
            trace.push_back(fmt::format("  {} {}", describe(*node), placeOf(extentOf(*node))));
        }
    });
    rig.play(manner);
    for (const char* kind : {"event", "host", "sound", "scene"}) {
        for (Json::Value entry : rig.journal().ofKind(kind)) {
            const double time = entry["t"].asDouble();
            if (time < start) continue;  // the title's, before the launch
            entry.removeMember("t");
            trace.push_back(fmt::format("{}: {}", frameOf(time), toLine(entry)));
        }
    }
    return trace;
}

// Where two traces part, with what each says there.
std::string whereTheyPart(const std::vector<std::string>& one,
                          const std::vector<std::string>& other) {
    const auto [mine, theirs] = std::ranges::mismatch(one, other);
    if (mine == one.end() && theirs == other.end()) return "nowhere";
    return fmt::format("at line {}: \"{}\" against \"{}\"", mine - one.begin(),
                       mine == one.end() ? "the end" : *mine,
                       theirs == other.end() ? "the end" : *theirs);
}

// A play of the whole play does the same wherever it comes: in a rig just started, after the rig
// has let time pass and drawn at random, as another play before it would, and in a rig started
// after others, in the same program. The games draw at random (the word kicker), move on every
// frame (spelling's letters fall) or seed the C library's `rand` from the wall clock (the sentence
// bridge).
class OwnPlay : public testing::TestWithParam<std::string> {};

TEST_P(OwnPlay, IsTheSameWhateverCameBefore) {
    const RigOptions options{.width = 1024, .height = 768};
    std::vector<std::string> alone;
    {
        Rig rig(options);
        rig.waitForTitle();
        alone = traceOfAPlay(rig, GetParam(), Manner::ErrFirst);
    }
    ASSERT_FALSE(alone.empty());
    {
        Rig other(options);
        other.waitForTitle();
        other.launch("Counting", 1);
        other.play(Manner::ErrFirst);
    }
    {
        Rig rig(options);
        rig.waitForTitle();
        rig.wait(6.1);  // past the title's intro, and not on a sixth frame
        for (int draws = 0; draws < 13; ++draws) randomInt(0, 99);
        const auto after = traceOfAPlay(rig, GetParam(), Manner::ErrFirst);
        EXPECT_TRUE(after == alone)
            << "after time and chance were spent, it parts " << whereTheyPart(after, alone);
    }
    Rig rig(options);
    rig.waitForTitle();
    const auto again = traceOfAPlay(rig, GetParam(), Manner::ErrFirst);
    EXPECT_TRUE(again == alone) << "in a rig after others, it parts "
                                << whereTheyPart(again, alone);
}

// A play that takes no touch is looked at as its child answers: the reading bird's at the rest
// at which each card waits to be read, not only at its first card and at the screens that change
// by themselves, of which a few are looked at.
TEST(RestsWithoutTouches, AreLookedAtOnEveryCardOfTheReadingBird) {
    Rig rig({.width = 1024, .height = 768});
    rig.waitForTitle();
    launchOwnPlay(rig, "ReadingBird", playableLevels().at("ReadingBird").front(),
                  playName(Manner::Right, false));
    const auto& game = rig.waitFor<readingbird_player::ReadingBirdScene>();
    // The scene is gone once the play is over.
    const int problemCount = game.problemCount();
    std::set<std::string> atRest;
    const Rests rests(
        rig,
        [&](const std::string& moment, bool isPopupUp, Standing) {
            if (!isPopupUp && moment.find("new screen") == std::string::npos)
                atRest.insert(game.shownCardText());
        },
        isPlayedWithoutTouches("ReadingBird"));
    rig.play(Manner::Right);
    atRest.erase("");  // the bird, before the first card comes
    EXPECT_EQ(int(atRest.size()), problemCount) << fmt::format("{}", fmt::join(atRest, ", "));
}

INSTANTIATE_TEST_SUITE_P(Pack, OwnPlay,
                         testing::Values("WordKicker", "Spelling", "SentenceBridge"));

}  // namespace
