/*
 * Builds a fitted model and the nodes that show it, then moves a pen along it as the finger leads.
 * The current index is the central state: `movePenTo` sets it together with the cursor's point and
 * direction, and the scroll view and glyph nodes follow it. Touches are turned into the current
 * glyph's coordinates by `fingerPoint` before `isNearCursor` and `followFinger` judge them. A
 * rebuild replaces the model, the views and the cursor together, and puts the pen back at the
 * start.
 */
#include "tracing/TraceSurface.h"

#include <algorithm>

#include "tracing/TraceCursor.h"
#include "tracing/TraceFieldDepot.h"
#include "tracing/TraceGlyphNode.h"
#include "tracing/TraceLocator.h"
#include "tracing/TraceModelFactory.h"
#include "tracing/TraceScrollView.h"

namespace zavedorovu::tracefield {
namespace {

constexpr Size kDefaultBackgroundBox{1218, 980};
constexpr Seconds kSoundLinger = 0.05f;
constexpr auto kSoundTimer = "TraceField::playTraceSound::clearSound";

}  // namespace

TraceSurface::TraceSurface() = default;

TraceSurface::~TraceSurface() {
    clearTraceSound();
}

void TraceSurface::setUp(std::string cursorFile) {
    cursorFile_ = cursorFile.empty() ? TraceFieldDepot::cursorFilename() : std::move(cursorFile);
    setCascadeOpacity(true);
    TraceFieldDepot::preloadSoundEffects();
    UseTightBoundingBox.follow(UseDefaultBackground);
    UseDefaultBackground.update(true);
    ClippingEnabled.update(true);
    TheStyle.update(TraceFieldStyle::defaultStyle());
    // The cursor changes its parent here and not in `movePenTo`, so moving the pen to another
    // glyph takes no more than a new index.
    everyFrame([this](Seconds) { updateCursorPoint(); });
}

void TraceSurface::resetWork() {
    clearTraceSound();
    FingerRadius.update(kDefaultFingerRadius);
    Enabled.update(true);
    refreshChildNodes();
}

void TraceSurface::setContentSize(Size size) {
    // The size has to be set first, because the rebuild fits the text and the background to it.
    Node::setContentSize(size);
    refreshChildNodes();
}

void TraceSurface::refreshChildNodes() {
    refreshBackground();
    // The order matters: the pen's index is sanitised against the new text, and the glyph nodes
    // are added inside the new scroll view. The cursor has no parent until `updateCursorPoint`
    // next runs.
    TheTraceString.update(fitted(createModel()));
    CursorPressed.update(false);
    movePenTo(TraceIndex::begin().sanitize(TheTraceString.value));
    refreshScrollView();
    refreshGlyphNodes();
    refreshCursor();
}

void TraceSurface::refreshBackground() {
    if (background_) background_->removeFromParent();
    background_ = nullptr;
    if (UseDefaultBackground.value) {
        background_ = addIfAny(TraceFieldDepot::createBackgroundSprite(contentSize()), {.z = 0});
    }
}

TraceString TraceSurface::fitted(const TraceString& model) const {
    const bool onBackground = UseDefaultBackground.value;
    const Rect room = onBackground
                          ? Rect({}, kDefaultBackgroundBox).grown(-TheStyle.value.padding / 2)
                          : Rect({}, contentSize());
    const TraceFieldStyle& style = TheStyle.value;
    if (!style.scrollable) return TraceModelFactory::resizeString(model, room, onBackground);
    // Fits the text to a share of the room's height, from the same lower-left corner, so that
    // widths at different shares can be compared.
    const auto shrunk = [&](float share) {
        const Rect lower(room.origin, {room.size.width, room.size.height * share});
        return TraceModelFactory::resizeStringVertically(model, lower, onBackground);
    };
    const auto widthOf = [&](const TraceString& text) {
        return Rect(text.boundingBox(onBackground)).size.width;
    };
    TraceString tall = shrunk(1);
    const float wide = widthOf(tall);
    const float whole = room.size.width - 2 * TraceFieldDepot::cursorMaxRadius();
    // A least share of 1 or more forbids shrinking; the text then keeps the full height and is
    // slid along.
    if (style.leastFitShare >= 1 || wide <= whole) return tall;
    // The gaps between the glyphs keep their width, so the width is a line in the share, which
    // two fits find.
    const float first = whole / wide;
    // Take a width of 1000, of which 200 is gaps, and room for 500. The first try at 0.5 is still
    // 600 wide, so the slope is 400 / 0.5 = 800 and the share 1 - 500 / 800 = 0.375, which gives
    // 300 + 200 = 500. The divisor is not zero, as the text is wider than the room here.
    const float slope = (wide - widthOf(shrunk(first))) / (1 - first);
    // If the least share wins, the text stays wider than the room and has to be slid.
    const float share = std::clamp(1 - (wide - whole) / slope, style.leastFitShare, 1.0f);
    return shrunk(share);
}

void TraceSurface::refreshScrollView() {
    if (scrollView_) scrollView_->removeFromParent();
    scrollView_ = ::create<TraceScrollView>();
    scrollView_->TheTraceString.follow(TheTraceString);
    scrollView_->TheTraceIndex.follow(TheTraceIndex);
    scrollView_->TheStyle.follow(TheStyle);
    scrollView_->ClippingEnabled.follow(ClippingEnabled);
    scrollView_->UseTightBoundingBox.follow(UseTightBoundingBox);
    add(scrollView_,
        {.at = middle(), .anchor = Anchor::Middle, .size = contentSize(), .z = baseZOrder()});
}

void TraceSurface::refreshGlyphNodes() {
    const TraceString& text = TheTraceString.value;
    glyphNodes_.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto node = glyphNodes_.emplace_back(::create<TraceGlyphNode>());
        node->TheTraceString.follow(TheTraceString);
        node->TheTraceIndex.follow(TheTraceIndex);
        node->TheStyle.follow(TheStyle);
        node->NodeGlyph.update(TraceIndex(i, 0, 0));
        node->FadesWithin = scrollView_.get();
        node->setCascadeOpacity(true);
        // Placed at the glyph's offset, so that the node's own coordinates serve as the glyph's.
        // `fingerPoint` and `worldPointAt` convert through the node and rely on this.
        scrollView_->inner().add(node, {.at = text.offsetForGlyphAt(i),
                                        .size = Rect(text[i].roughBoundingBox()).size,
                                        .z = baseZOrder() + 1});
    }
}

void TraceSurface::refreshCursor() {
    cursor_ = TraceCursor::createWithFilename(cursorFile_);
    if (!cursor_) return;
    cursor_->setName("cursor");
    cursor_->setZOrder(baseZOrder() + 2);
    cursor_->Visible.follow(Enabled);
    cursor_->Position.follow(CursorPoint);
    cursor_->Direction.follow(CursorDirection);
    cursor_->Pressed.follow(CursorPressed);
    cursor_->NormalScale.update(CursorNormalScale);
    cursor_->PressedScale.update(CursorPressedScale);
}

void TraceSurface::updateCursorPoint() {
    TraceGlyphNode* node = currentGlyphNode();
    // When the work is finished there is no current node, and the cursor stays on the last glyph.
    if (!node || !cursor_ || cursor_->parent() == node) return;
    // `CursorPoint` is in the current glyph's coordinates, so the cursor must be a child of that
    // glyph's node. It is removed without cleanup because it goes on working under its new parent.
    cursor_->removeFromParent(Cleanup::No);
    node->add(cursor_);
    node->bringToFront();  // or the next glyph would lie over the cursor
}

TraceGlyphNode* TraceSurface::currentGlyphNode() const {
    const TraceIndex& index = TheTraceIndex.value;
    if (index.isEnd() || index.GlyphIndex >= glyphNodes_.size()) return nullptr;
    return glyphNodes_[index.GlyphIndex].get();
}

Vec2 TraceSurface::worldPointAt(const TraceIndex& index) const {
    const Vec2 point = index.pointFor(TheTraceString.value).position;
    return glyphNodes_.at(index.GlyphIndex)->toWorld(point);
}

std::optional<Vec2> TraceSurface::fingerPoint(const Touch& touch) const {
    const TraceGlyphNode* node = currentGlyphNode();
    if (!Enabled.value || !node || !contains(touch.location)) return std::nullopt;
    // The node moves with the scroll view, so a finger held still gets a different point while the
    // text slides.
    return node->toLocal(touch.location);
}

bool TraceSurface::isNearCursor(Vec2 finger) const {
    return finger.distance(CursorPoint.value) < FingerRadius.value;
}

// The work must not be finished, because `isBadFinger` throws for the end sentinel; a finger taken
// from `fingerPoint` ensures this. When no point ahead is near, the pen stays where it is, and the
// cursor is released only if the finger is also off the current point.
void TraceSurface::followFinger(Vec2 finger) {
    const TraceIndex current = TheTraceIndex.value;
    const TraceIndex best = TraceLocator::bestIndexByFinger(current, TheTraceString.value, finger);
    // No call is made while the pen rests on its point, so the sound runs out after the linger
    // time.
    if (best != current) playTraceSound(kSoundLinger);
    if (!best.isEnd()) {
        movePenTo(best);
    } else if (TraceLocator::isBadFinger(current, TheTraceString.value, finger)) {
        CursorPressed.update(false);
    }
}

void TraceSurface::liftPen() {
    CursorPressed.update(false);
    const TraceIndex current = TheTraceIndex.value;
    const TraceString& text = TheTraceString.value;
    // The end has to be ruled out first, since the locator throws for it.
    if (!current.isEnd() && TraceLocator::isItGoodDayToAdvanceStroke(current, text)) {
        movePenTo(current.indexForStrokeEnd(text));
    }
    clearTraceSound();
}

void TraceSurface::movePenTo(const TraceIndex& index) {
    TheTraceIndex.update(index);
    // At the end there is no point to read, so the cursor keeps its last place and direction.
    if (index.isEnd()) return;
    const TracePoint& point = index.pointFor(TheTraceString.value);
    CursorPoint.update(point.position);
    CursorDirection.update(point.tangent);
}

void TraceSurface::playTraceSound(Seconds delay) {
    // Each call puts off the stop: with a delay of 0.05, calls at 0, 0.03 and 0.06 seconds end the
    // loop at 0.11. A loop that is already playing is not started again, which would be heard as a
    // stutter.
    cancelTimer(kSoundTimer);
    after(
        delay, [this] { clearTraceSound(); }, kSoundTimer);
    if (!playingSound_) playingSound_.emplace(TraceFieldDepot::soundForTrace()).playLoop();
}

void TraceSurface::clearTraceSound() {
    // May be called when nothing is playing, as happens when a timer is still due after the pen
    // was lifted.
    if (playingSound_) playingSound_->stop();
    playingSound_.reset();
}

}  // namespace zavedorovu::tracefield
