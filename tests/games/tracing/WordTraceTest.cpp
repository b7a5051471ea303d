#include "games/tracing/Plays.h"
#include "games/tracing/wordtrace/BonusNode.h"
#include "games/tracing/wordtrace/TrailerNode.h"
#include "games/tracing/wordtrace/WordTraceScene.h"
#include "toolkit/BigLabel.h"
#include "toolkit/CompletePopup.h"
#include "toolkit/GameFrame.h"
#include "toolkit/video/BonusVideoPlayer.h"
#include "tracing/TraceCursor.h"
#include "tracing/TraceGesture.h"

namespace {

using namespace zavedorovu::wordtrace;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

RigOptions withTable(const std::string& rows, RigOptions options = {}) {
    options.files[kLevelTable.path] = "# a table\n" + rows;
    return options;
}

// The three shapes of window that the board is looked at in.
constexpr std::pair<int, int> kShapes[] = {{1280, 900}, {1920, 1080}, {1024, 768}};

// A one-word table at level 2 at a shape of window.
RigOptions oneWordAt(const std::string& row, std::pair<int, int> shape) {
    RigOptions options = withTable("en-US 2 1 1 " + row + "\n");
    options.width = shape.first;
    options.height = shape.second;
    return options;
}

std::vector<std::string> wordsOf(const Worksheet& sheet) {
    std::vector<std::string> words;
    for (const Problem& problem : sheet) words.push_back(problem.word);
    return words;
}

TEST(WordTraceTable, ProblemsWithoutAWordToTraceAreLeftOut) {
    const LevelData table(
        "# a table\n"
        "en-US 1 1 1 cat - cat.png\n"
        "en-US 1 1 3 dog dog.m4v dog.png\n"
        "en-US 1 1 4 caf\xc3\xa9 - c.png\n"
        "en-US 1 3 1 sun - sun.png\n"
        "en-US 2 1 1 pig");
    const auto& sheets = table.sheetsFor("en-US", 1);
    ASSERT_EQ(sheets.size(), 2u);  // worksheet 2, which no row names, is never drawn
    EXPECT_THAT(wordsOf(sheets.at(1)), ElementsAre("cat", "dog"));
    EXPECT_THAT(wordsOf(sheets.at(3)), ElementsAre("sun"));
    EXPECT_THROW(table.sheetsFor("en-US", 2), std::out_of_range);
    EXPECT_THAT(table.levelIDsFor("en-US"), ElementsAre(1));
}

TEST(WordTrace, ALevelWithoutWordsShowsTheErrorScreen) {
    Rig rig(withTable("en-US 2 1 1 pig\n"));
    rig.launch("WordTracing", 2);
    rig.waitForErrorScreen();
}

TEST(WordTrace, EachWorkIsLoggedAndTheLastWordEndsThePlay) {
    Rig rig(
        withTable("en-US 2 1 1 cat - cat.png\n"
                  "en-US 2 1 2 dog - dog.png\n"
                  "en-US 2 1 3 pig - pig.png\n"));
    rig.start("WordTracing", 2);
    auto& scene = rig.waitFor<WordTraceScene>();
    EXPECT_EQ(scene.workCount.value, 2);
    const std::string first = scene.theProblem.value.word;
    gesture::traceAll(rig, rig.waitFor<TraceField>());
    rig.waitUntil([] { return find<TrailerNode>(); }, "the teasers");
    const TrailerNode& trailer = *find<TrailerNode>();
    EXPECT_NE(trailer.problemA.value.word, first);
    EXPECT_NE(trailer.problemB.value.word, first);
    EXPECT_NE(trailer.problemA.value.word, trailer.problemB.value.word);
    const std::string chosen = trailer.problemB.value.word;
    rig.tap(scene.trailerNode->buttonB());
    rig.tap(scene.trailerNode->buttonA());  // a second tap changes nothing
    rig.waitUntil([&] { return scene.workID.value == 2; }, "the second word");
    EXPECT_EQ(scene.theProblem.value.word, chosen);
    gesture::traceAll(rig, rig.waitFor<TraceField>());
    rig.dismissCompletePopup();
    rig.settle();

    const auto answers = rig.journal().answerLines();
    ASSERT_GE(answers.size(), 4u);
    EXPECT_EQ(answers[answers.size() - 3], traceRecord("WordTrace", "level-2-1/work-2"));
    EXPECT_EQ(answers.back(), traceRecord("WordTrace", "level-2-1/work-2", "end"));
    EXPECT_THAT(answers, testing::Contains(traceRecord("WordTrace", "level-2-1/work-1", "end")));
    EXPECT_THAT(rig.journal().spoken(), testing::Contains(first));
}

// The bonus of a word without a video shows the word's own picture above the word for its five
// seconds, where the placeholder showed a plain star; a word with a video shows its video.
TEST(WordTrace, AWordWithoutAVideoShowsItsPictureAndItsWord) {
    for (const bool hasVideo : {false, true}) {
        Rig rig(withTable(hasVideo ? "en-US 2 1 1 cat cat.m4v cat.png\n"
                                   : "en-US 2 1 1 cat - cat.png\n"));
        rig.start("WordTracing", 2);
        gesture::traceAll(rig, rig.waitFor<TraceField>());
        rig.waitUntil([] { return find<BonusNode>() != nullptr; }, "the bonus");
        const BonusNode& bonus = *find<BonusNode>();
        const Node* picture = bonus.child("wordPicture");
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->isVisibleWithAncestors(), !hasVideo) << "with a video: " << hasVideo;
        EXPECT_EQ(bonus.VideoFilePath.value.empty(), !hasVideo) << "with a video: " << hasVideo;
        EXPECT_EQ(!findAll<zavedorovu::BonusVideoPlayer>().empty(), hasVideo)
            << "with a video: " << hasVideo;
        EXPECT_EQ(bonus.text.value, "cat");
        if (!hasVideo) {
            EXPECT_THAT(static_cast<const Sprite*>(picture)->picture(),
                        HasSubstr("Teasers/cat.png"));
        }
    }
}

// The word under the bonus stands on the board at every shape of window: where the window shows
// nothing below the game, its foot rises so that the descenders of "dog" stay clear of the
// board's frame, which is 70 of the game's units deep; in a taller window it stays where it was.
TEST(WordTrace, TheBonusWordStandsClearOfTheBoardsFrame) {
    for (const auto& shape : kShapes) {
        SCOPED_TRACE(fmt::format("{}x{}", shape.first, shape.second));
        Rig rig(oneWordAt("dog - dog.png", shape));
        rig.start("WordTracing", 2);
        gesture::traceAll(rig, rig.waitFor<TraceField>());
        rig.waitUntil([] { return find<BonusNode>() != nullptr; }, "the bonus");
        const BonusNode& bonus = *find<BonusNode>();
        const BigLabel* word = nullptr;
        for (const Ref<Node>& child : bonus.children()) {
            if (const auto* label = dynamic_cast<const BigLabel*>(child.get())) word = label;
        }
        ASSERT_NE(word, nullptr);
        const float foot = word->boundingBox().minY();
        const float windowFoot = visibleArea(*bonus.parent()).minY();
        EXPECT_GE(foot - windowFoot, 70 + 20);
        if (windowFoot < -40) {
            EXPECT_FLOAT_EQ(foot, BonusNode::kCaptionFoot.y);
        }
    }
}

// The marker that shows where each stroke of the longest word begins, and the pen as it goes,
// stand inside the board's frame at every shape of window: where the field reached the frame,
// "butterfly" put the marker of its "b" and of its "y" half under the frame at 1024 x 768.
TEST(WordTrace, TheMarkerOfEveryStrokeStandsInsideTheBoardsFrame) {
    for (const auto& shape : kShapes) {
        SCOPED_TRACE(fmt::format("{}x{}", shape.first, shape.second));
        Rig rig(oneWordAt("butterfly - butterfly.png", shape));
        rig.start("WordTracing", 2);
        const auto& field = rig.waitFor<TraceField>();
        const Node& board = *field.parent();
        const Rect inside = visibleArea(board).grown(-70);
        for (int stroke = 1; !field.traceWorkFinished(); ++stroke) {
            gesture::waitUntilTraceable(rig, field);
            // The marker is a disc about the middle of its picture, turned along the stroke.
            const auto& marker = *field.cursor();
            const Size size = marker.contentSize();
            const Vec2 middle = board.toLocal(marker.toWorld({size.width / 2, size.height / 2}));
            const float radius =
                board.toLocal(marker.toWorld({size.width, size.height / 2})).distance(middle);
            EXPECT_GE(middle.x - radius, inside.minX()) << "stroke " << stroke;
            EXPECT_LE(middle.x + radius, inside.maxX()) << "stroke " << stroke;
            gesture::traceStroke(rig, field);
        }
    }
}

}  // namespace
