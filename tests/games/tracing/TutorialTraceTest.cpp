/*
 * Checks the tutorial tracing game from its tables up to the played scene. The first tests ask
 * which problems, strokes and files belong to a level, then lay problems on a field without the
 * scene to measure their paths. The later ones start the game in a Rig, trace with the gesture
 * helpers, and read the outcome from the scene, the field's stroke states and the journal. The
 * last feeds a short text to the reader of the word table.
 */
#include "engine/Stage.h"
#include "games/tracing/Plays.h"
#include "games/tracing/tutorialtrace/LevelData.h"
#include "games/tracing/tutorialtrace/MainDepot.h"
#include "games/tracing/tutorialtrace/Problems.h"
#include "games/tracing/tutorialtrace/ScratchField.h"
#include "games/tracing/tutorialtrace/ScratchStroke.h"
#include "games/tracing/tutorialtrace/TutorialTraceScene.h"
#include "rig/WindowShapes.h"
#include "toolkit/GameFrame.h"
#include "toolkit/ProgressIndicator.h"

namespace {

using namespace zavedorovu::tutorialtrace;
using State = ScratchStroke::State;

std::vector<State> statesOf(const ScratchField& field) {
    std::vector<State> states;
    for (const ScratchStroke* stroke : field.scratchStrokes()) states.push_back(stroke->state());
    return states;
}

std::string recordOf(int level, int work, std::string_view answer = "middle") {
    return traceRecord("TutorialTrace", fmt::format("level-{}-0/work-{}", level, work), answer);
}

TEST(TutorialTraceProblems, EachLevelPlaysItsOwnProblems) {
    EXPECT_THAT(problemsOfLevel(1), ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_THAT(problemsOfLevel(2), ElementsAre(7, 8, 9, 10, 11, 12, 13));
    EXPECT_THAT(problemsOfLevel(3), ElementsAre(14, 15, 16, 17, 18, 19));
    // Levels just outside 1 to 3 are given problem 5 alone rather than an empty list.
    EXPECT_THAT(problemsOfLevel(0), ElementsAre(5));
    EXPECT_THAT(problemsOfLevel(4), ElementsAre(5));

    // The figure of problem 5 stands at four corners, line 1 before line 2 at each.
    std::vector<std::string> five;
    for (const StrokePictures& stroke : strokesOfProblem(5)) {
        five.push_back(fmt::format("{},{} {}", stroke.corner.x, stroke.corner.y, stroke.top));
    }
    EXPECT_THAT(five, ElementsAre("366,831 line1top", "366,831 line2top", "1434,831 line1top",
                                  "1434,831 line2top", "366,104 line1top", "366,104 line2top",
                                  "1434,104 line1top", "1434,104 line2top"));
    ASSERT_EQ(strokesOfProblem(15).size(), 3u);
    EXPECT_STREQ(strokesOfProblem(15)[0].top, "linetop_rectangle.pelgrov");
    // The course runs from problem 1 to 19; a number on either side gives no strokes instead of
    // throwing.
    EXPECT_THAT(strokesOfProblem(0), IsEmpty());
    EXPECT_THAT(strokesOfProblem(20), IsEmpty());
    EXPECT_EQ(pictureOfProblem(10, "line1top"),
              "TutorialTrace/Images/10/tutorialtracing10_line1top.png");
    EXPECT_EQ(strokesFileOfProblem(10), "TutorialTrace/Strokes/Custom.TutorialTracing.10.json");
}

// Each problem's path on a field laid as the scene lays it, in the game node's coordinates.
struct LaidProblem {
    Ref<Node> gameNode = createGameNode();
    Ref<ScratchField> field = ScratchField::create();

    explicit LaidProblem(int problem) {
        field->setContentSize(MainDepot::gameSize());
        field->UseDefaultBackground.update(false);
        field->ClippingEnabled.update(false);
        setupFieldForProblem(field.get(), problem);
        gameNode->add(field, {.at = gameNode->middle(), .anchor = Anchor::Middle});
    }

    // The points of stroke `k`.
    std::vector<Vec2> points(std::size_t k) const {
        using zavedorovu::tracefield::TraceIndex;
        // A TraceIndex counts string, stroke and sample. The field turns it into a world point,
        // which is brought back to the game node's coordinates to be comparable with boxOf and the
        // visible area.
        const auto& samples = field->TheTraceString.value.at(0).strokes().at(k).samplePoints();
        std::vector<Vec2> points;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            points.push_back(gameNode->toLocal(field->worldPointAt(TraceIndex(0, k, i))));
        }
        return points;
    }

    // Converting the origin does not convert the size, so that is divided by the node's scale: at
    // a scale of 0.5, a box 100 wide in the world is 200 wide here.
    Rect boxOf(std::size_t k) const {
        const Rect box = field->scratchStrokes().at(k)->worldBox();
        return {gameNode->toLocal(box.origin), box.size / gameNode->scale()};
    }
};

TEST(TutorialTraceProblems, EachPathRunsOverItsPicturesAndSpreadsOverTheFreeArea) {
    constexpr float kBandHalfWidth = 92;  // of the bands drawn along the path
    for (const auto& [width, height] : kShapes) {
        Rig rig({.width = width, .height = height});
        for (int problem = 1; problem <= kProblemCount; ++problem) {
            SCOPED_TRACE(fmt::format("problem {} at {}x{}", problem, width, height));
            const LaidProblem laid(problem);
            const Rect screen = visibleArea(*laid.gameNode);
            const Rect free = freeArea(*laid.gameNode);
            // A band reaches 92 to either side of its path, so a path point must keep that far
            // from the screen's edge.
            const Rect bands = screen.grown(-kBandHalfWidth);
            // Each starts at the opposite edge, so a problem without a single point would fail
            // both checks below instead of passing.
            float lowest = free.maxY(), highest = free.minY();
            ASSERT_EQ(laid.field->scratchStrokes().size(), strokesOfProblem(problem).size());
            for (std::size_t k = 0; k < strokesOfProblem(problem).size(); ++k) {
                const Rect box = laid.boxOf(k);
                for (const Vec2 point : laid.points(k)) {
                    ASSERT_TRUE(box.contains(point)) << "stroke " << k << " leaves its pictures";
                    ASSERT_TRUE(bands.contains(point)) << "stroke " << k << " leaves the screen";
                    lowest = std::min(lowest, point.y);
                    highest = std::max(highest, point.y);
                }
            }
            // No third of the free area is left bare above or below the paths.
            EXPECT_LT(lowest, free.minY() + free.size.height / 3);
            // In a free area from 0 to 900, the lowest point must lie below 300 and the highest
            // above 600.
            EXPECT_GT(highest, free.maxY() - free.size.height / 3);
        }
    }
}

TEST(TutorialTraceProblems, ANumberOutsideTheCourseLeavesTheFieldAsItWas) {
    Rig rig;
    for (const int problem : {0, 20, -3}) {
        const Ref<ScratchField> field = ScratchField::create();
        setupFieldForProblem(field.get(), problem);
        EXPECT_EQ(field->strokesFile.value, "");
        EXPECT_THAT(field->scratchStrokes(), IsEmpty());
    }
}

TEST(TutorialTrace, EveryLiftIsLoggedAndTheLastOneEndsTheWork) {
    Rig rig;
    rig.start("TutorialTrace", 2);
    auto& scene = rig.waitFor<TutorialTraceScene>();
    ScratchField& field = *scene.scratchField;
    EXPECT_THAT(statesOf(field), ElementsAre(State::Current, State::Coming));
    // The slip ends in a lift that is logged but passes no stroke, so the gesture after it still
    // has the first stroke to trace.
    gesture::slipOff(rig, field);
    gesture::traceStroke(rig, field);
    EXPECT_THAT(statesOf(field), ElementsAre(State::Passed, State::Current));
    gesture::traceStroke(rig, field);
    rig.waitUntil([&] { return scene.workIndex == 1; }, "the second problem");
    // Level 2 holds problems 7 to 13, so its second is 8. The indicator has seven signs: one work
    // done, one current, five to come.
    EXPECT_EQ(scene.problemID.value, 8);
    EXPECT_EQ(scene.progressIndicator->status(), "oc-----");
    // Three lifts give three records, and the third adds an "end" for the finished work.
    // takeSounds empties the journal, so this comes first.
    EXPECT_THAT(rig.journal().answerLines(),
                ElementsAre(recordOf(2, 0), recordOf(2, 0), recordOf(2, 0), recordOf(2, 0, "end")));
    EXPECT_THAT(takeSounds(rig), testing::Contains(testing::StartsWith("Cards_")));
}

TEST(TutorialTrace, OnlyATouchOnTheCursorMovesThePen) {
    Rig rig;
    rig.start("TutorialTrace", 1);
    auto& scene = rig.waitFor<TutorialTraceScene>();
    ScratchField& field = *scene.scratchField;
    gesture::waitUntilTraceable(rig, field);
    const Vec2 pen = field.worldPointAt(field.TheTraceIndex.value);
    const auto start = field.TheTraceIndex.value;

    // A finger down away from the cursor is taken and moves nothing, until it slides onto it.
    rig.down(0, pen + Vec2{0, -200});
    rig.move(0, pen + Vec2{400, -200});
    EXPECT_EQ(field.TheTraceIndex.value, start);
    EXPECT_FALSE(field.CursorPressed.value);
    // The finger has been down since before it reached the cursor; sliding onto it is enough,
    // without a new touch.
    rig.move(0, pen);
    EXPECT_TRUE(field.CursorPressed.value);
    rig.move(0, pen + Vec2{150, 0});
    EXPECT_GT(field.TheTraceIndex.value, start);

    // A second finger is taken too: the lift counts when both are up.
    rig.down(1, pen + Vec2{0, -300});
    rig.up(0);
    EXPECT_THAT(rig.journal().answerLines(), IsEmpty());
    rig.up(1);
    EXPECT_THAT(rig.journal().answerLines(), ElementsAre(recordOf(1, 0)));

    // Nothing is taken while the field is held.
    field.Enabled.update(false);
    // The tap lands right on the cursor, where an enabled field would take it, yet the count stays
    // at one.
    rig.tap(field.worldPointAt(field.TheTraceIndex.value));
    EXPECT_EQ(rig.journal().answerLines().size(), 1u);
}

TEST(TutorialTrace, AKnotFileWithNothingToTraceShowsTheErrorScreen) {
    // Level 2 opens with problem 7, so its strokes are the first that the launched game needs.
    const std::string file = strokesFileOfProblem(7);
    // Makes a stroke of two points. The arguments go into the JSON as they are, so a text must
    // bring its own quotes: "far" in quotes is a string where a number belongs, and 7 a number
    // where a type's name belongs.
    const auto knot = [](const char* x, const char* type = R"("Point")") {
        return fmt::format(
            R"([{{"x": {0}, "y": 1, "type": {1}}}, {{"x": 9, "y": 1, "type": {1}}}])", x, type);
    };
    for (const auto& [content, hidden] : std::vector<std::pair<std::string, bool>>{
             {"", true},
             {"[{\"x\": 1, \"y\"", false},
             {"[]", false},
             {knot(R"("far")"), false},
             {knot("1", "7"), false},
             {R"([{"x": 1, "y": 1}])", false},
             // A stroke that no finger could follow, so far beyond the field does it go.
             {knot("1e38"), false}}) {
        SCOPED_TRACE(content);
        RigOptions options;
        if (hidden) {
            options.hidden.push_back(file);
        } else {
            options.files[file] = content;
        }
        Rig rig(options);
        rig.launch("TutorialTrace", 2);
        rig.waitForErrorScreen();
        EXPECT_THAT(rig.complaints(), testing::Contains(testing::HasSubstr(file)));
    }
}

}  // namespace

namespace {

TEST(TutorialTraceWordTable, RecordsOfSixFieldsAreRead) {
    const LevelData table(
        "# words\n"
        "en-US 1 1 1 cat *-* 2 1 cat.png 1.5\n"
        "en-US 1 1 2 dog\n");
    const Worksheet& sheet = table.sheetsFor("sw-TZ", 1).at(1);  // falls back to English
    // The comment line and the dog are left out: after the language and three numbers, the dog's
    // record has one field, the cat's six.
    ASSERT_EQ(sheet.size(), 1);
    const Problem& cat = sheet.problemByID(1);
    EXPECT_EQ(cat.imageName, "cat.png");
    EXPECT_FLOAT_EQ(cat.number, 1.5f);
    EXPECT_TRUE(cat.letterBecomesChoice(0));
    EXPECT_FALSE(cat.letterBecomesChoice(1));
    // The pattern "*-*" has signs for letters 0 to 2; letter 3 lies past its end and still becomes
    // a choice.
    EXPECT_TRUE(cat.letterBecomesChoice(3));
}

}  // namespace
