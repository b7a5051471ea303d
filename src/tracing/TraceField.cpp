/*
 * Turns touches into pen strokes over the text in `Placeholder`. A finger near the cursor presses
 * it and leads it along, and a lift ends the stroke and may finish the work. One finger is
 * followed at a time, which `isTrackingTouch` keeps track of. The callbacks may change the work or
 * let go of the field, so state is settled before they run and checked again afterwards.
 */
#include "tracing/TraceField.h"

#include "base/ContentError.h"
#include "toolkit/touch/TouchEventRepeater.h"
#include "tracing/TraceFieldDepot.h"
#include "tracing/TraceModelFactory.h"

namespace zavedorovu::tracefield {
namespace {

constexpr float kPaperCursorNormalScale = 1.0f;
constexpr float kPaperCursorPressedScale = 1.2f;

}  // namespace

Ref<TraceField> TraceField::createWithCustomCursor(const std::string& filename) {
    return ::create<TraceField>(filename);
}

Ref<TraceField> TraceField::createOnPaper(const TraceFieldStyle& style) {
    const Ref<TraceField> field = createWithCustomCursor(TraceFieldDepot::paperCursorFilename());
    field->CursorNormalScale = kPaperCursorNormalScale;
    field->CursorPressedScale = kPaperCursorPressedScale;
    field->UseDefaultBackground.update(false);
    field->ClippingEnabled.update(false);
    field->TheStyle.update(style);
    field->refreshChildNodes();
    return field;
}

void TraceField::init(const std::string& cursorFile) {
    setUp(cursorFile);
    clear();
    // Set after `clear`, so that emptying the text there does not call it during the set-up.
    Placeholder.callback = [this](const std::string& text) { handlePlaceholderValueUpdate(text); };
    // Each move reaches `handleTouchMoved` in up to `kStepsPerMove` pieces, so `OnTouchMoved` can
    // run several times for one move.
    listen({.began = [this](const Touch& touch) { return handleTouchBegan(touch); },
            .moved = TouchEventRepeater([this](const Touch& touch) { handleTouchMoved(touch); },
                                        kStepsPerMove),
            .ended = [this](const Touch&) { handleTouchEnded(); },
            .cancelled = [this](const Touch&) { handleTouchCancelled(); }});
}

void TraceField::clear() {
    Placeholder.update({});
    isTrackingTouch = false;
    resetWork();
}

void TraceField::assignWork(const std::string& text) {
    Placeholder.update(text);
    // A text without strokes counts as finished from the start, and no lift could ever finish it.
    // The empty text is let through, as it means that there is no work.
    if (!text.empty() && traceWorkFinished()) {
        throw ContentError("there is nothing to trace in \"{}\"", text);
    }
}

TraceString TraceField::createModel() const {
    return TraceModelFactory::stringWithString(Placeholder.value);
}

bool TraceField::handleTouchBegan(const Touch& touch) {
    // The flag is tested first, so that a second finger is refused before it can press or move the
    // cursor.
    if (isTrackingTouch || !handleActiveTouchEvent(touch)) return false;
    isTrackingTouch = true;
    tell(OnTouchBegan);
    return true;
}

void TraceField::handleTouchMoved(const Touch& touch) {
    // A finger that strays from the cursor moves nothing, but its touch goes on and can take the
    // cursor up again when it comes back.
    if (handleActiveTouchEvent(touch)) tell(OnTouchMoved);
}

void TraceField::handleTouchEnded() {
    isTrackingTouch = false;
    handlePassiveTouchEvent();
}

bool TraceField::handleActiveTouchEvent(const Touch& touch) {
    const std::optional<Vec2> finger = fingerPoint(touch);
    if (!finger || !isNearCursor(*finger)) return false;
    CursorPressed.update(true);
    followFinger(*finger);
    return true;
}

void TraceField::handlePassiveTouchEvent() {
    // A callback may drop the last other reference to the field, which is still used after
    // `OnTouchEnded`.
    const Ref<TraceField> keptAlive = this;
    // Only a lift that ends a stroke finishes a work: not one on a text that was taken away.
    const bool wasAtWork = !traceWorkFinished();
    // The state of the work is read before and after this call, as lifting the pen can be what
    // finishes it.
    liftPen();
    const bool finishedTheWork = wasAtWork && traceWorkFinished();
    tell(OnTouchEnded);
    // Asked once more, because `OnTouchEnded` may have assigned a new work, which is not finished
    // yet.
    if (finishedTheWork && traceWorkFinished()) tell(OnTraceWorkFinished);
}

void TraceField::tell(const Callback& callback) {
    const Ref<TraceField> keptAlive = this;
    // The copy keeps the function alive if it replaces its own member while it runs.
    if (const Callback run = callback) run(this);
}

}  // namespace zavedorovu::tracefield
