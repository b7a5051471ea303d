/*
 * Moves the pen along the path as the finger drags and scratches the stretch it has covered out of
 * the current stroke's cover. The touch listener notes the pen's index, lets a handler move it,
 * and hands the old and the new index to drawScratchPath. Each ScratchStroke follows the field's
 * path and pen index and works out from them which of its pictures to show. Touches are counted,
 * and only when the last one ends is the pen lifted and the end of the work reported.
 */
#include "games/tracing/tutorialtrace/ScratchField.h"

#include "engine/Files.h"
#include "games/tracing/tutorialtrace/ScratchStroke.h"
#include "toolkit/touch/TouchEventRepeater.h"
#include "tracing/TraceFieldDepot.h"
#include "tracing/TraceKnotList.h"
#include "tracing/TraceModelFactory.h"

namespace zavedorovu::tutorialtrace {
namespace {

using tracefield::TraceIndex;
using tracefield::TraceLineStyle;

constexpr float kCursorNormalScale = 0.99846154f;
constexpr float kCursorPressedScale = 1.1346154f;
constexpr Seconds kSoundLinger = 0.05f;

// Strokes lie below the path, the one being traced above those done, and those above the rest.
constexpr int kZOrderPassed = -200;
constexpr int kZOrderCurrent = -100;
constexpr int kZOrderComing = -300;

// The marks: a band with round ends, through a point of every so many samples.
constexpr TraceIndex::Counter kScratchStep = 40;
constexpr float kScratchRadius = 40;
// Twice the radius, so that the round ends are exactly as wide as the band they close.
constexpr float kScratchWidth = 2 * kScratchRadius;

// Brown paths with a cream trace, for a field that shows its path.
tracefield::TraceFieldStyle defaultStyle() {
    using enum TraceLineStyle::Type;
    constexpr float kWidth = 144;
    return {.scrollable = false,
            .padding = 144,
            .lineStyles = {{FutureStrokes, kWidth, {125, 63, 34}},
                           {PastStrokes, kWidth, {247, 244, 242}},
                           {CurrentRemainder, kWidth, {161, 90, 50}},
                           {CurrentTraced, kWidth, {247, 244, 242}}}};
}

}  // namespace

Ref<ScratchField> ScratchField::createWithCustomCursor(const std::string& cursorImage) {
    return ::create<ScratchField>(cursorImage);
}

void ScratchField::init(const std::string& cursorImage) {
    CursorNormalScale = kCursorNormalScale;
    CursorPressedScale = kCursorPressedScale;
    setUp(cursorImage);
    TheStyle.update(defaultStyle());
    // Also installs the callback that rebuilds the field when a knot file is set later.
    clear();
    listen({.began =
                [this](const Touch& touch) {
                    // A copy taken before the handler runs, since the handler moves the index and
                    // the difference is what gets scratched.
                    const TraceIndex before = TheTraceIndex.value;
                    const bool claimed = handleTouchBegan(touch);
                    drawScratchPath(before, TheTraceIndex.value);
                    return claimed;
                },
            .moved =
                [this, repeat = TouchEventRepeater(
                           [this](const Touch& touch) { handleTouchMoved(touch); }, kStepsPerMove)](
                    const Touch& touch) {
                    // The marks are drawn once, after the repeater is done, so they span all the
                    // steps it made for this touch.
                    const TraceIndex before = TheTraceIndex.value;
                    repeat(touch);
                    drawScratchPath(before, TheTraceIndex.value);
                },
            .ended = [this](const Touch&) { handleTouchEnded(); },
            .cancelled = [this](const Touch&) { handleTouchCancelled(); }});
}

void ScratchField::clear() {
    // The callback is off while the name is emptied; otherwise the rebuild would run with the old
    // pen index and cursor state.
    strokesFile.callback = nullptr;
    strokesFile.update({});
    TheTraceIndex.update(TraceIndex::begin());
    CursorPressed.update(false);
    strokesFile.callback = [this](const std::string&) { refreshChildNodes(); };
    resetWork();
}

void ScratchField::onEnter() {
    TraceSurface::onEnter();
    // A count left above zero would keep handlePassiveTouchEvent from lifting the pen.
    touchCount = 0;
}

tracefield::TraceString ScratchField::createModel() const {
    tracefield::TraceString path;
    if (strokesFile.value.empty()) return path;
    const Rect cell({}, contentSize());
    // A stroke may start a little beyond the field, but not out of all proportion.
    const float farthestKnot = std::max(cell.size.width, cell.size.height);
    // The whole path is a single glyph, which is why appendStroke can place each stroke in glyph
    // 0.
    path.appendGlyph(tracefield::TraceModelFactory::glyphWithKnotList(
        tracefield::TraceFieldDepot::knotListFromFile(strokesFile.value, farthestKnot), cell));
    path.refreshBoundingBox();
    return path;
}

void ScratchField::appendStroke(Vec2 position, const std::string& topImage,
                                const std::string& bottomImage) {
    // The number of strokes so far is the new stroke's place in the path. Stroke 3 gets z-orders
    // -197 when passed, -97 when current and -297 when coming; the three bands stay apart for up
    // to 100 strokes.
    const int n = int(scratchStrokes_.size());
    const Ref<ScratchStroke> stroke = ::create<ScratchStroke>(
        topImage, bottomImage, n + kZOrderPassed, n + kZOrderCurrent, n + kZOrderComing);
    // The path and the stroke's own index are set before the pen index is followed, because the
    // stroke judges its state from all three when the pen index changes.
    stroke->traceString.follow(TheTraceString);
    stroke->strokeIndex.update(TraceIndex(0, TraceIndex::Counter(n), 0));
    stroke->traceIndex.follow(TheTraceIndex);
    scratchStrokes_.push_back(
        add(stroke, {.at = position, .anchor = Anchor::BottomLeft, .z = n + kZOrderComing}));
    // The stroke was added as a coming one. With a path loaded and the pen at its beginning, this
    // moves stroke 0 from -300 to -100.
    stroke->traceIndex.announce();  // in the z-order of its state
}

// A touch that gives no finger point is neither claimed nor counted. onTouchDidBegin is told for
// the first finger only, after that finger has already acted on the pen.
bool ScratchField::handleTouchBegan(const Touch& touch) {
    if (!handleActiveTouchEvent(touch)) return false;
    if (touchCount < 1) tell(onTouchDidBegin);
    ++touchCount;
    return true;
}

void ScratchField::handleTouchMoved(const Touch& touch) {
    if (handleActiveTouchEvent(touch)) tell(onTouchDidMove);
}

void ScratchField::handleTouchEnded() {
    --touchCount;
    handlePassiveTouchEvent();
}

// A claimed touch away from the cursor moves nothing until the cursor is pressed. Pressing comes
// before following, so the touch that presses also moves the pen at once.
bool ScratchField::handleActiveTouchEvent(const Touch& touch) {
    const std::optional<Vec2> finger = fingerPoint(touch);
    if (!finger) return false;
    if (isNearCursor(*finger)) CursorPressed.update(true);
    if (CursorPressed.value) followFinger(*finger);
    return true;
}

// With two fingers down, the first lift lowers the count to 1 and stops here; the second does the
// work.
void ScratchField::handlePassiveTouchEvent() {
    if (touchCount >= 1) return;
    const Ref<ScratchField> keptAlive = this;
    // Lifting the pen can itself move the index, so the stretch is measured around liftPen.
    const TraceIndex before = TheTraceIndex.value;
    liftPen();
    drawScratchPath(before, TheTraceIndex.value);
    tell(onTouchDidEnd);
    if (traceWorkFinished()) tell(onTraceWorkDidEnd);
}

void ScratchField::drawScratchPath(const TraceIndex& from, const TraceIndex& to) {
    const TraceIndex& current = TheTraceIndex.value;
    const tracefield::TraceString& path = TheTraceString.value;
    if (current.isEnd() || current.GlyphIndex >= path.size() ||
        current.StrokeIndex >= scratchStrokes_.size()) {
        return;
    }
    ScratchStroke& stroke = *scratchStrokes_[current.StrokeIndex];
    std::vector<Vec2> points;
    const auto addPoint = [&](const TraceIndex& index) {
        points.push_back(stroke.toLocal(worldPointAt(index)));
    };
    // Starting no earlier than the current stroke keeps a stretch that began in the previous
    // stroke out of this one's cover.
    const TraceIndex strokeBegin = to.indexForStrokeBegin(path);
    // For a stretch of 90 samples this takes points at 0, 40 and 80, and the pen's own position is
    // added after the loop. If the pen has not moved, or has moved back, that position is the only
    // point.
    for (TraceIndex at = from < strokeBegin ? strokeBegin : from; at < to;
         at.increment(path, kScratchStep)) {
        addPoint(at);
    }
    if (!to.isEnd()) addPoint(to);
    if (points.empty()) return;
    stroke.scratchCircle(points.front(), kScratchRadius);
    // A single point leaves just a dot, as a band needs two.
    if (points.size() < 2) return;
    stroke.scratchSegments(points, kScratchWidth);
    stroke.scratchCircle(points.back(), kScratchRadius);
}

// The callback is copied and the field held for the length of the call, so the callback may
// replace itself or remove the field.
void ScratchField::tell(const Callback& callback) {
    const Ref<ScratchField> keptAlive = this;
    if (const Callback run = callback) run(this);
}

}  // namespace zavedorovu::tutorialtrace
