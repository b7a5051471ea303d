/*
 * Checks the tracing model by itself, with no field on a screen. Knots read from JSON or placed by
 * hand go through the factory, which turns them into glyphs made of strokes of evenly spaced
 * samples; a string then lays the glyphs out side by side. An index names one sample by glyph,
 * stroke and point, and the locator moves such an index along towards a finger. Where exact sample
 * counts matter the models come from the helpers in Shapes.h, so that the expected numbers can be
 * worked out by hand.
 */
#include <gmock/gmock.h>
#include <json/reader.h>

#include "tracing/Shapes.h"
#include "tracing/TraceFieldDepot.h"
#include "tracing/TraceLocator.h"
#include "tracing/TraceModelFactory.h"

namespace {

using namespace shapes;
using KnotType = TraceKnotPoint::TraceKnotPointType;

// Knots are measured from the middle of the cell, so a knot at (0, 0) comes out at (50, 50).
constexpr Rect kCell{0, 0, 100, 100};

// "P" is a point, ten to the right of the knot before it and the first at -10; "S" a separator.
TraceGlyph sampled(std::string_view pattern) {
    TraceKnotList knots;
    // Starting at -10 puts the second knot, where the curve begins, at 0. A separator uses up a
    // step of ten as well, though its position is not drawn.
    for (float x = -10; const char kind : pattern) {
        knots.appendKnotPoint({x, 0, kind == 'P' ? KnotType::Point : KnotType::Separator});
        x += 10;
    }
    return TraceModelFactory::glyphWithKnotList(knots, kCell);
}

TraceKnotList parsedKnots(const std::string& json) {
    Json::Value value;
    std::istringstream(json) >> value;
    return TraceKnotList(value);
}

TEST(TraceString, LaysCellsOutFortyApartWhateverTheirInk) {
    TraceString text = textOf({glyphOf({straight(3)}, {80, 100}), glyphOf({}, {30, 100}),
                               glyphOf({straight(3, kDown)}, {50, 120})});
    text.refreshBoundingBox();

    // The cells are 80, 30 and 50 wide. The second starts at 80 + 40 = 120 and the third at 120 +
    // 30 + 40 = 190, so the third's middle is at 215 and the whole is 240 wide. The height is that
    // of the tallest cell.
    EXPECT_EQ(text.offsetForGlyphAt(1), Vec2(120, 0));
    EXPECT_EQ(text.centerForGlyphAt(2), Vec2(215, 60));
    EXPECT_EQ(text.roughBoundingBox(), Rect(0, 0, 240, 120));
    // The ink reaches from the first glyph's line at 0 to the third's, which starts at 190 and
    // runs 3 down. The empty glyph adds nothing.
    EXPECT_EQ(text.tightBoundingBox(), Rect(0, -3, 190, 3));

    text.clear();
    text.refreshBoundingBox();
    EXPECT_EQ(text.roughBoundingBox(), AARect::zero());
    EXPECT_THROW(text.at(0), std::out_of_range);
}

TEST(TraceIndex, MovesOverWhatHasNoPointsAndEndsAtTheSentinel) {
    // Seven samples in walking order: (0, 1, 0) to (0, 1, 2), (0, 2, 0), (0, 2, 1), (2, 0, 0) and
    // (2, 0, 1). Six steps from the first therefore reach the last, and one more gives the end.
    const TraceString text = textOf(
        {glyphOf({straight(0), straight(3), straight(2)}), glyphOf({}), glyphOf({straight(2)})});
    const struct {
        TraceIndex from;
        int count;
        TraceIndex to;
    } moves[] = {
        {{}, 0, {0, 1, 0}},
        {{0, 1, 1}, 1, {0, 1, 2}},
        {{0, 1, 1}, 2, {0, 2, 0}},
        {{0, 1, 0}, 6, {2, 0, 1}},
        {{0, 1, 9}, 0, {0, 2, 0}},
        {{2, 0, 1}, 1, TraceIndex::end()},
        {{1, 0, 0, 0}, 0, TraceIndex::end()},
        {TraceIndex::end(), 5, TraceIndex::end()},
    };
    for (auto [index, count, to] : moves) {
        SCOPED_TRACE(index.__repr__());
        EXPECT_EQ(index.increment(text, count), to);
    }

    const TraceIndex pen{0, 2, 1};
    // The beginning of the glyph is its first sample, not (0, 0, 0), because stroke 0 is empty.
    EXPECT_EQ(pen.indexForGlyphBegin(text), TraceIndex(0, 1, 0));
    EXPECT_EQ(pen.indexForStrokeBegin(text), TraceIndex(0, 2, 0));
    // An end is the place after the last sample, already moved on to the next sample there is:
    // past the empty glyph 1 to glyph 2.
    EXPECT_EQ(pen.indexForStrokeEnd(text), TraceIndex(2, 0, 0));
    EXPECT_EQ(pen.indexForGlyphEnd(text), TraceIndex(2, 0, 0));
    EXPECT_EQ(TraceIndex::end().indexForStrokeEnd(text), TraceIndex::end());
    EXPECT_EQ(TraceIndex().sanitize(textOf({glyphOf({})})), TraceIndex::end());

    EXPECT_EQ(pen.pointFor(text).position, kRight);
    // Unlike increment, pointFor does not move on: the default index names a place in the empty
    // first stroke and throws.
    for (const TraceIndex invalid :
         {TraceIndex(), {0, 2, 2}, {0, 3, 0}, {3, 0, 0}, TraceIndex::end()}) {
        EXPECT_THROW(invalid.pointFor(text), std::out_of_range) << invalid.__repr__();
    }
}

TEST(TraceIndex, ClipsToTheUpperBoundWhenBoundsCrossAndNamesItself) {
    EXPECT_EQ(TraceIndex(1).clip(TraceIndex(3), TraceIndex(5)), TraceIndex(3));
    EXPECT_EQ(TraceIndex::end().clip(TraceIndex(3), TraceIndex(5)), TraceIndex(5));
    // With crossed bounds the order of the two steps decides: raising 4 to 5 and then lowering it
    // to 3 gives 3, while the other order would give 5.
    EXPECT_EQ(TraceIndex(4).clip(TraceIndex(5), TraceIndex(3)), TraceIndex(3));
    EXPECT_EQ(TraceIndex(2, 1, 14).__repr__(),
              "zavedorovu::TraceIndex(WorldIndex: 0, StringIndex: 0, GlyphIndex: 2, "
              "StrokeIndex: 1, PointIndex: 14)");
}

TEST(TraceModelFactory, SamplesEvenlyFromTheSecondKnotAndAcrossKnots) {
    // The curve runs from the second knot to the last but one, here 10 units. Samples 1.5 apart
    // fall at 0, 1.5 and so on to 9, which makes seven.
    EXPECT_EQ(sampled("PPPP").strokes().at(0).samplePoints().size(), 7u);

    const TraceGlyph glyph = sampled("PPPPP");
    const auto& points = glyph.strokes().at(0).samplePoints();
    ASSERT_EQ(points.size(), 14u);
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The spacing carries over a knot: the eighth sample lies 10.5 along, not at the knot at
        // 10 as it would if each span started afresh.
        EXPECT_LT(points[i].position.distance({50 + 1.5 * i, 50}), 0.001f);
        // The tangent keeps a length of ten, the distance between knots, and is not brought to
        // length 1.
        EXPECT_LT(points[i].tangent.distance({10, 0}), 0.001f);
    }
}

TEST(TraceModelFactory, FollowsAStrokeThatTurnsBackOnItself) {
    // Back and forth along a line: the curve stands still at each turn.
    TraceKnotList knots;
    for (const float x : {0, 30, 0, 30, 0, 30}) knots.appendKnotPoint({x, 0, KnotType::Point});
    const TraceGlyph glyph = TraceModelFactory::glyphWithKnotList(knots, kCell);
    const auto& points = glyph.strokes().at(0).samplePoints();
    // The curve covers three spans of 30 units, about 60 samples. One that stopped at the first
    // turn would have only about 20.
    ASSERT_GT(points.size(), 30u);
    for (std::size_t i = 1; i < points.size(); ++i) {
        EXPECT_LT(points[i].position.distance(points[i - 1].position), 2) << i;
    }
}

TEST(TraceModelFactory, BreaksStrokesAtSeparators) {
    // Each run between separators needs four points of its own; those on the two sides of a
    // separator are not added up.
    for (const char* tooShort : {"", "PPP", "PSPPP", "PPPSP"}) {
        EXPECT_TRUE(sampled(tooShort).strokes().empty()) << tooShort;
    }
    const TraceGlyph glyph = sampled("PPPPPSPPPP");
    ASSERT_EQ(glyph.strokes().size(), 2u);
    // The second run has its points at 50, 60, 70 and 80. Its stroke starts at the second of them,
    // 60, which is 110 in the cell.
    EXPECT_EQ(glyph.strokes()[1].samplePoints().front().position, Vec2(110, 50));
}

TEST(TraceKnotList, MeetsOddFiles) {
    EXPECT_TRUE(parsedKnots(R"({"x": 1})").knotPoints().empty());
    // A coordinate that is left out reads as 0, but the name of a kind must match in case, or
    // reading throws.
    EXPECT_EQ(parsedKnots(R"([{"y": 2, "type": "Point"}])").knotPoints().at(0).point(), Vec2(0, 2));
    EXPECT_THAT([] { parsedKnots(R"([{"type": "point"}])"); },
                testing::ThrowsMessage<std::domain_error>(
                    testing::StrEq("Not Implemented: TraceKnotPoint::Type: point")));

    // There are knots enough for a stroke, but the curve has no length to sample.
    TraceKnotList onOneSpot;
    for (int i = 0; i < 5; ++i) onOneSpot.appendKnotPoint({3, 3, KnotType::Point});
    EXPECT_TRUE(TraceModelFactory::glyphWithKnotList(onOneSpot, kCell).strokes().empty());
}

TEST(TraceModelFactory, ResizesCellsButNotTheGapsBetweenThem) {
    const TraceGlyph dash = glyphOf({straight(11)});
    const TraceString text = textOf({dash, dash, dash});

    const TraceString whole = TraceModelFactory::resizeString(text, {5, 7, 760, 900}, false);
    // With its gaps the text is 380 wide, so 760 allows a factor of 2. Only the cells grow by it:
    // 3 * 200 + 2 * 40 = 680, which is less than the width offered.
    EXPECT_EQ(whole.roughBoundingBox(), Rect(5, 7, 680, 200));
    const TraceString tall =
        TraceModelFactory::resizeStringVertically(text, {0, 0, 10, 300}, false);
    // Fitted by height alone, the factor is 3 and the width of 10 is ignored: 3 * 300 + 80 = 980.
    EXPECT_EQ(tall.roughBoundingBox(), Rect(0, 0, 980, 300));

    // Ink without height fits by its width, and a text without ink is left alone.
    EXPECT_EQ(
        TraceModelFactory::resizeString(textOf({dash}), {0, 0, 60, 60}, true).tightBoundingBox(),
        Rect(0, 0, 60, 0));
    EXPECT_EQ(
        TraceModelFactory::resizeString(textOf({glyphOf({})}), kCell, true).roughBoundingBox(),
        kCell);
}

TEST(TraceFieldDepot, FindsEachKindOfCharacterInItsArchive) {
    const std::pair<std::string, std::string> files[] = {
        {"7", "MSAlphabets.Digit/7/MSAlphabets.Digit.7.json"},
        {"12", "vorvinalphabet.Digit/12/vorvinalphabet.Digit.12.json"},
        {"A", "vorvinalphabet.Latin_Capital/A/vorvinalphabet.Latin_Capital.A.json"},
        {"a", "vorvinalphabet.Latin_Small/A/vorvinalphabet.Latin_Small.A.json"},
        {".", "vorvinalphabet.Special/%2e/vorvinalphabet.Special.%2e.json"},
    };
    for (const auto& [text, file] : files) {
        EXPECT_EQ(TraceFieldDepot::pathForGlyphArchive(text),
                  "Common/Controls/TraceField/Glyphs/" + file);
    }
    for (const char* text : {" ", "Ab", "\xe0", "../a"}) {
        EXPECT_EQ(TraceFieldDepot::pathForGlyphArchive(text), "");
    }
}

TEST(TraceLocator, RunsFarAheadToTheRightAndLittleElsewhere) {
    const auto best = [](const TraceString& text, Vec2 finger) {
        return TraceLocator::bestIndexByFinger({}, text, finger);
    };
    const TraceString across = textOf({glyphOf({straight(600)})});
    const TraceString down = textOf({glyphOf({straight(600, kDown)})});
    // Sample 416 lies at 624, short of the finger although the stroke goes on to 898.5. Downwards
    // the pen gets only to sample 43, which is 64.5 along, for a finger at 150.
    EXPECT_EQ(best(across, {700, 0}), TraceIndex(416));
    EXPECT_EQ(best(down, {0, -150}), TraceIndex(43));
    EXPECT_EQ(best(across, {0.75, 20}), TraceIndex(0)) << "a tie goes to the earlier point";
    EXPECT_EQ(best(across, {0, 160}), TraceIndex::end());

    const TraceString twoStrokes = textOf({glyphOf({straight(5), straight(90)})});
    // The finger is nearer to samples of the second stroke, but the search stays in the current
    // one and ends at its last sample, 4.
    EXPECT_EQ(best(twoStrokes, {100, 0}), TraceIndex(4));
    EXPECT_EQ(TraceLocator::bestIndexByFinger(TraceIndex::end(), across, {}), TraceIndex::end());

    EXPECT_FALSE(TraceLocator::isBadFinger({}, across, {0, 9.9}));
    EXPECT_TRUE(TraceLocator::isBadFinger({}, across, {0, 10}));
}

TEST(TraceLocator, AcceptsALiftWithThirtySamplesToGo) {
    const TraceString text = textOf({glyphOf({straight(100), straight(100)})});
    // After sample 69 of 100 there are 30 left, 70 to 99; after 68 there are 31, one too many.
    EXPECT_TRUE(TraceLocator::isItGoodDayToAdvanceStroke(TraceIndex(69), text));
    EXPECT_FALSE(TraceLocator::isItGoodDayToAdvanceStroke(TraceIndex(68), text));
}

}  // namespace
