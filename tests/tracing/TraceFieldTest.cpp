/*
 * Runs a real tracing field on a stage and puts simulated fingers on it. A desk starts the rig,
 * shows one field and notes its callbacks in order; a test writes a text, lets a gesture or single
 * touches act on it, and then compares the pen's index, the notes, the cursor or the sounds with
 * what the touches should have caused. The text has to be written before a gesture, since gestures
 * take their path from the field. The asset tests build their rigs themselves, because files must
 * be replaced or hidden before the rig starts.
 */
#include "tracing/TraceField.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "engine/Stage.h"
#include "toolkit/Fonts.h"
#include "tracing/TraceCursor.h"
#include "tracing/TraceFieldDepot.h"
#include "tracing/TraceGesture.h"
#include "tracing/TraceGlyphNode.h"
#include "tracing/TraceModelFactory.h"
#include "tracing/TraceScrollView.h"

namespace {

using namespace zavedorovu::tracefield;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr Size kLetterField{2176, 1530};
constexpr Size kWordField{2048, 684};
constexpr int kSamplesWithinReach = 30;  // of a finger at the cursor, in the letter field

// A field alone on the screen, whose callbacks write into `calls`.
struct Desk {
    explicit Desk(RigOptions options = {}) : rig(std::move(options)) {
        rig.waitForTitle();
        field = TraceField::create();
        // On the default background the ink is fitted to a fixed box, so tests that depend on the
        // field's size need it off.
        field->UseDefaultBackground.update(false);
        field->apply({.at = winSize().middle(), .anchor = Anchor::Middle, .size = kLetterField});
        field->OnTouchBegan = [this](TraceField*) { calls.push_back("began"); };
        field->OnTouchEnded = [this](TraceField*) { calls.push_back("ended"); };
        field->OnTraceWorkFinished = [this](TraceField*) { calls.push_back("finished"); };
        stage().push(sceneWith(field));
        rig.settle();
    }

    void write(const std::string& text) {
        // Updating the text puts it in place at once; the wait gives the field some frames before
        // a finger comes.
        field->Placeholder.update(text);
        rig.wait(0.4f);
    }
    // The style is copied, changed and handed back whole, so its other settings stay. A least
    // share of 1 forbids writing a long word smaller: it keeps the field's full height and slides.
    void makeScrollable(float leastFitShare = 1) {
        TraceFieldStyle style = field->TheStyle.value;
        style.scrollable = true;
        style.leastFitShare = leastFitShare;
        field->TheStyle.update(style);
        field->setContentSize(kWordField);
    }
    TraceIndex pen() const { return field->TheTraceIndex.value; }
    Vec2 penPoint() const { return field->worldPointAt(pen()); }

    std::vector<std::string> calls;  // outlives the rig, whose end cancels a finger that is down
    Rig rig;
    Ref<TraceField> field;
};

// With the desk as a base, each test starts with a rig and a field of its own and with no calls
// noted.
struct TraceFieldTest : testing::Test, Desk {};

TEST_F(TraceFieldTest, AWobblingFingerTracesEveryGlyphAtEverySize) {
    for (const Size size : {kLetterField, Size{670, 960}, kWordField}) {
        field->setContentSize(size);
        for (const char character : std::string(kAlphabet) + ".,:;!?'\"-") {
            SCOPED_TRACE(fmt::format("{} at height {}", character, size.height));
            calls.clear();
            write({character});
            const std::size_t strokes = field->TheTraceString.value.at(0).strokes().size();
            ASSERT_GT(strokes, 0u);
            EXPECT_NO_THROW(gesture::traceAll(rig, *field));
            // Each stroke gives one "began" and one "ended", and the glyph one "finished" at the
            // end: five calls for two strokes. A touch that was refused or a stroke that needed a
            // second try would change the number.
            EXPECT_EQ(calls.size(), 2 * strokes + 1);
        }
    }
}

TEST_F(TraceFieldTest, NoGlyphIsTracedBackwardsOrFromBesideItsLine) {
    for (const char character : kAlphabet) {
        SCOPED_TRACE(character);
        write({character});
        const std::vector<Vec2> path = gesture::strokePath(*field);
        rig.trace({path.rbegin(), path.rend()});
        // The pen need not stay at 0: a finger passing near the start may draw it along by the
        // samples within reach, but no further.
        EXPECT_LT(pen(), TraceIndex(kSamplesWithinReach));

        write({character});
        gesture::slipOff(rig, *field);
        EXPECT_LT(pen(), TraceIndex(kSamplesWithinReach));
    }
}

TEST_F(TraceFieldTest, GlyphsStandOnTheWritingLinesOfTheirCells) {
    // Bottom and top are shares of the cell's height, so one pair of numbers serves cells of
    // differing size. The ink must also lie in the middle of its cell, to within 1.5 units.
    const auto expectInk = [](std::string_view characters, float bottom, float top) {
        for (const char character : characters) {
            const TraceGlyph glyph = TraceModelFactory::glyphWithString({character});
            const AARect ink = glyph.tightBoundingBox();
            const Size cell = glyph.roughBoundingBox().size;
            EXPECT_NEAR(ink.minY() / cell.height, bottom, 0.005) << character;
            EXPECT_NEAR(ink.maxY() / cell.height, top, 0.005) << character;
            EXPECT_NEAR(ink.midX(), cell.width / 2, 1.5) << character;
        }
    };
    // Of the letters, "i", "j" and "t" are in none of the three groups, so their heights are not
    // checked here.
    expectInk("ABCDEFGHIJKLMNOPQRSTUVWXYZbdfhkl", 0.26f, 0.92f);
    expectInk("acemnorsuvwxz", 0.26f, 0.70f);
    expectInk("gpqy", 0.06f, 0.70f);
}

TEST_F(TraceFieldTest, StrayingStallsThePenAndAnEarlyLiftResumesFromThere) {
    write("l");
    const Vec2 top = penPoint();
    // The drag ends on the line itself, yet nothing is noted: a touch is judged where it begins.
    rig.drag(top + Vec2(121, 0), top - Vec2(0, 900));
    EXPECT_THAT(calls, IsEmpty()) << "a touch that begins too far away never counts";

    // Down the line for 200, then off to the right and on down beside it. The pen must stay where
    // the finger left the line, and lifting there ends the touch without finishing the work.
    rig.trace({top, top - Vec2(0, 200), top + Vec2(300, -200), top + Vec2(300, -1000)});
    EXPECT_NEAR(penPoint().y, top.y - 200, 5);
    EXPECT_THAT(calls, ElementsAre("began", "ended"));

    gesture::traceStroke(rig, *field);
    EXPECT_THAT(calls, ElementsAre("began", "ended", "began", "ended", "finished"));
}

TEST_F(TraceFieldTest, OnlyALiftReachesTheNextStrokeAndACancelIsALift) {
    write("T");
    const auto path = gesture::strokePath(*field);
    rig.down(0, path.front());
    rig.down(1, path.front());
    // Finger 0 goes over the whole first stroke, yet the pen stays in it until that finger leaves.
    // Lifting finger 1, which the field never took, must change nothing.
    for (const Vec2 point : path) rig.move(0, point);
    rig.up(1);
    EXPECT_EQ(pen().StrokeIndex, 0u);
    EXPECT_THAT(calls, ElementsAre("began")) << "a second finger is not taken";

    // Disabled in the middle of a touch, the field still sees that touch through: the cancel moves
    // the pen to the second stroke. Only later touches are refused, as the tap below shows.
    field->Enabled.update(false);
    rig.cancel(0);
    EXPECT_EQ(pen(), TraceIndex(1, 0));

    calls.clear();
    rig.tap(penPoint());
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_FALSE(field->cursor()->isVisible());
}

TEST_F(TraceFieldTest, NothingToTraceIsNeverFinishedWork) {
    write("l");
    rig.down(0, penPoint());
    // The text goes while the finger is down. The touch still gets its "ended", so the calls stay
    // paired, but an empty text does not count as finished.
    field->clear();
    rig.up(0);
    EXPECT_THAT(calls, ElementsAre("began", "ended"));

    calls.clear();
    write(" \xc3\xa9");
    rig.tap(winSize().middle());
    // With nothing to trace the state reads as finished at once, but the callback is not called,
    // so whoever waits for "finished" is not told.
    EXPECT_TRUE(field->traceWorkFinished());
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(TraceFieldTest, ThePencilSoundsOnlyWhileThePenAdvances) {
    write("l");
    const Vec2 top = penPoint();
    // Drops what was recorded before, so that only sounds caused by the touches are counted.
    rig.journal().clear();
    rig.down(0, top);
    EXPECT_THAT(rig.journal().sounds(), IsEmpty());
    // Ten moves down the line share one sound: it starts with the first advance and is not started
    // again while the pen keeps moving.
    for (int step = 1; step <= 10; ++step) rig.move(0, top - Vec2(0, 20 * step));
    EXPECT_EQ(rig.journal().sounds().size(), 1u);

    rig.wait(0.1f);
    rig.move(0, top - Vec2(0, 300));
    EXPECT_EQ(rig.journal().sounds().size(), 2u) << "it had stopped, and starts again";
}

TEST_F(TraceFieldTest, InkAndCursorAreAtTheFingerInTheSameFrame) {
    constexpr Color kInk = Color::Red;
    // This is the only line style given, so nothing but the traced part should be drawn and the
    // lowest vertex below marks the tip of the ink.
    field->TheStyle.update({.lineStyles = {{TraceLineStyle::CurrentTraced, 2, kInk}}});
    write("ll");
    // Finishing the first letter takes the cursor to the second, so the checks below also cover a
    // glyph that does not stand at the start of the text.
    gesture::traceStroke(rig, *field);
    const TraceCursor& cursor = *field->cursor();
    EXPECT_LT(cursor.worldBox().middle().distance(penPoint()), 1);

    const Vec2 finger = penPoint() - Vec2(0, 300);
    rig.down(0, penPoint());
    // No wait comes between this move and the checks, so a cursor that glided after the finger
    // would fail them.
    rig.move(0, finger);
    EXPECT_LT(cursor.worldBox().middle().distance(finger), 5);
    EXPECT_NEAR(cursor.rotation(), 90, 0.1);
    EXPECT_EQ(cursor.scale(), field->CursorPressedScale);

    // The cursor hangs under the node of the glyph being traced. Casting to a reference throws if
    // the parent is of another type.
    const auto& glyph = dynamic_cast<const TraceGlyphNode&>(*cursor.parent());
    const auto heightOf = [](const Vertex& vertex) { return vertex.position.y; };
    const Vertex lowest = std::ranges::min(glyph.vertices(), {}, heightOf);
    EXPECT_LT(glyph.toWorld(lowest.position).distance(finger), 10);
}

TEST_F(TraceFieldTest, ANewTextIsInItsPlaceBeforeAnyFrameHasPassed) {
    // Goes round write(), whose wait would hide a text that reaches its place only after some
    // frames.
    field->Placeholder.update("l");
    EXPECT_NEAR(penPoint().x, winSize().width / 2, 1);
}

TEST_F(TraceFieldTest, ALongWordSlidesAndStopsShortOfItsEnds) {
    makeScrollable();
    write("caterpillars eat");
    // Positions in the text are those of the scroll view's inner node, so a world position found
    // through it takes in how far the text has slid.
    const auto cellEdge = [&](Vec2 point) { return field->scrollView().inner().toWorld(point).x; };
    const TraceString& text = field->TheTraceString.value;
    const Rect view = field->worldBox();
    EXPECT_NEAR(cellEdge(text.minPointForGlyphAt(0)), view.minX() + 123.9, 0.1);

    while (pen().GlyphIndex < 6) gesture::traceStroke(rig, *field);
    // The text slides after a glyph is done; measuring sooner would catch it on its way to the
    // middle.
    gesture::waitUntilTraceable(rig, *field);
    EXPECT_NEAR(cellEdge(text.centerForGlyphAt(6)), view.midX(), 0.1);

    gesture::traceAll(rig, *field);
    EXPECT_NEAR(cellEdge(text.maxPointForGlyphAt(text.size() - 1)), view.maxX() - 123.9, 0.1);
}

// Allowed to, a word too wide for the field is written smaller to show whole, a cursor's reach
// from the sides, and the field shows it in its middle; one too long for the least share slides.
TEST_F(TraceFieldTest, AWordTooWideIsWrittenSmallerDownToTheLeastShare) {
    makeScrollable(0.4f);
    // The box of the cells and not of the ink, since it is the cells that are fitted to the field.
    const auto box = [&] { return Rect(field->TheTraceString.value.boundingBox(false)); };
    write("cat");
    EXPECT_NEAR(box().size.height, kWordField.height, 0.1) << "a short word fills the height";
    write("caterpillar");
    const float whole = kWordField.width - 2 * TraceFieldDepot::cursorMaxRadius();
    EXPECT_NEAR(box().size.width, whole, 0.1);
    // The word fits at a height still above the least, 0.4 * 684 = 273.6, so here the width
    // decides the size.
    EXPECT_GT(box().size.height, kWordField.height * 0.4f);
    const Rect view = field->worldBox();
    const Rect shown{field->scrollView().inner().toWorld(box().origin),
                     box().size * field->scrollView().inner().scale()};
    EXPECT_NEAR(shown.midX(), view.midX(), 0.5);
    EXPECT_GE(shown.minX(), view.minX());
    write("caterpillars eat all the leaves");
    // To show whole, this text would have to be lower than 273.6. It stops at that height and is
    // wider than the field instead.
    EXPECT_NEAR(box().size.height, kWordField.height * 0.4f, 0.1);
    EXPECT_GT(box().size.width, kWordField.width);
}

TEST_F(TraceFieldTest, OnTheDefaultBackgroundTheInkFillsAFixedBox) {
    field->UseDefaultBackground.update(true);
    write("1");
    // The ink is 980 - 144 = 836 high and centred on the screen, which puts the first point of the
    // "1" 418 above the middle.
    EXPECT_NEAR(field->TheTraceString.value.tightBoundingBox().size.height, 980 - 144, 0.1);
    EXPECT_NEAR(penPoint().y, winSize().height / 2 + (980 - 144) / 2, 0.1);
}

TEST(TraceFieldAssets, TheBackgroundFollowsItsPlacementFile) {
    const std::string path = "Common/Controls/TraceField/TraceField_Background.json";
    // In a box of 1000, a right margin of 100 puts the corner at 900, and a margin left out is 0.
    // "7 px", with its blank, is not read as 7 and falls back to 82, as both margins do when the
    // file holds no object.
    const std::pair<std::string, Vec2> cases[] = {
        {R"({"margin-right": "100px"})", {900, 0}},
        {R"({"margin-right": "7 px", "margin-bottom": "40"})", {918, 40}},
        {"[1, 2]", {918, 92}},
    };
    for (const auto& [placement, corner] : cases) {
        const Rig rig({.files = {{path, placement}}});
        EXPECT_EQ(TraceFieldDepot::createBackgroundSprite({1000, 1000})->position(), corner);
    }
}

// The tracing font, with every glyph made to advance by `advance` units, or with `unitsPerEm`, as
// in a font with a spoiled table.
std::string spoiledFont(std::uint16_t advance, std::uint16_t unitsPerEm) {
    std::ostringstream read;
    // If the file cannot be opened the text stays empty, and the first checked read below throws.
    read << std::ifstream(buildpaths::contentDir() + '/' + kTracingFont, std::ios::binary).rdbuf();
    std::string font = read.str();
    // Font files store the high byte first: the bytes 1 and 2 read as 258. The cast keeps bytes
    // above 127 from turning negative.
    const auto number = [&](std::size_t at, int bytes) {
        unsigned value = 0;
        for (int i = 0; i < bytes; ++i) value = value << 8 | std::uint8_t(font.at(at + i));
        return value;
    };
    const auto write = [&](std::size_t at, std::uint16_t value) {
        // Zero means that the font keeps its own value, so a caller can spoil one table and leave
        // the other.
        if (value == 0) return;
        font[at] = char(value >> 8);
        font[at + 1] = char(value & 0xff);
    };
    const auto table = [&](std::string_view tag) {
        // The number of tables is at byte 4 and their directory starts at byte 12, 16 bytes to an
        // entry: the tag comes first, and the table's offset from the start of the file is 8 bytes
        // in.
        for (std::size_t entry = 12; entry < 12 + 16 * number(4, 2); entry += 16) {
            if (font.substr(entry, 4) == tag) return std::size_t(number(entry + 8, 4));
        }
        throw std::runtime_error("the font has no table " + std::string(tag));
    };
    // The "hhea" table says how many advances "hmtx" holds, four bytes apart. Glyphs beyond that
    // number share the last one, so they are changed too.
    for (unsigned glyph = 0; glyph < number(table("hhea") + 34, 2); ++glyph) {
        write(table("hmtx") + 4 * glyph, advance);
    }
    write(table("head") + 18, unitsPerEm);
    return font;
}

TEST(TraceFieldAssets, ALetterThatTheFontMeasuresAbsurdlyTakesTheWidthOfItsStrokes) {
    struct Case {
        std::uint16_t advance;
        std::uint16_t unitsPerEm;
        const char* letter;  // each is reported once
    };
    // The first case makes every letter 32767 units wide; the second leaves the advances but sets
    // 16384 units to the em, which makes them tiny. Either way the letter must stay narrower than
    // the field, be traceable and cause exactly one complaint.
    for (const auto [advance, unitsPerEm, letter] : {Case{0x7fff, 0, "k"}, Case{0, 0x4000, "x"}}) {
        Desk desk({.files = {{kTracingFont, spoiledFont(advance, unitsPerEm)}}});
        desk.write(letter);
        const Rect box = desk.field->TheTraceString.value.roughBoundingBox();
        EXPECT_LT(box.size.width, kLetterField.width);
        gesture::traceAll(desk.rig, *desk.field);
        EXPECT_THAT(desk.calls, testing::Contains("finished"));
        EXPECT_THAT(desk.rig.complaints(),
                    ElementsAre(testing::StartsWith(
                        fmt::format("fonts/vorvinalphabet.ttf: \"{}\" measures", letter))));
    }
}

TEST(TraceFieldAssets, AFieldWorksWithoutItsPictures) {
    Desk desk({.hidden = {TraceFieldDepot::cursorFilename(),
                          "Common/Controls/TraceField/TraceField_Background.png"}});
    desk.write("c");
    gesture::traceAll(desk.rig, *desk.field, Manner::ErrFirst);
    // The first pair of calls is the erring touch, which finishes nothing; the second is the
    // proper stroke.
    EXPECT_THAT(desk.calls, ElementsAre("began", "ended", "began", "ended", "finished"));
}

}  // namespace
