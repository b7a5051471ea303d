/*
 * Moves and scales the inner node from a start to a goal, a little in each frame. The scroll
 * methods work out which point of the text belongs at the view's lower left and pass it through
 * `startScroll` to `startSlide`, which records both ends of the slide; `update` then interpolates
 * between them. A change of glyph or text makes `update` choose a new goal first, by `retarget`.
 */
#include "tracing/TraceScrollView.h"

#include <algorithm>
#include <vector>

#include "tracing/TraceFieldDepot.h"

namespace zavedorovu::tracefield {
namespace {

constexpr Seconds kScrollTime = 0.3f;
constexpr Seconds kWholeTextTime = 0.6f;
constexpr float kEasePower = 0.3f;
constexpr float kEndMargin = TraceFieldDepot::cursorMaxRadius();

// The line that most of the letters stand on: the middle of their strokes' lowest points.
float lineOfLetters(const TraceString& text) {
    // Needs at least one glyph, as there is no middle of an empty list. With feet at 0, -30 and 0
    // the middle one is 0, so a single letter that hangs below the line does not pull it down, as
    // an average would.
    std::vector<float> feet;
    for (std::size_t i = 0; i < text.size(); ++i) {
        feet.push_back(text.tightBoundingBoxForGlyphAt(i).minY());
    }
    const auto middle = feet.begin() + std::ptrdiff_t(feet.size() / 2);
    std::ranges::nth_element(feet, middle);
    return *middle;
}

}  // namespace

void TraceScrollView::init() {
    clearInternals();
    everyFrame([this](Seconds frameTime) { update(frameTime); });
}

void TraceScrollView::clearInternals() {
    setTouchEnabled(false);
    setSwallowsTouches(false);
    setShowsScrollBar(false);
    // Forgetting the glyph makes the next update retarget even if the new text is traced at the
    // same glyph index.
    TheTraceString.callback = [this](const TraceString&) { lastGlyph.reset(); };
    ClippingEnabled.callback = [this](bool clips) { setClips(clips); };
}

// A view that is made during a frame is drawn once before its first update.
void TraceScrollView::onEnter() {
    if (!TheStyle.value.scrollable) jumpToCenter();
}

void TraceScrollView::update(Seconds frameTime) {
    // Comes before the early return, since a view whose last slide has ended must still notice a
    // new glyph.
    if (lastGlyph != TheTraceIndex.value.GlyphIndex) retarget();
    if (scrollElapsed >= scrollTime) return;
    scrollElapsed += frameTime;
    // The power makes the slide start fast and settle slowly: at half the time it has covered
    // 0.5^0.3, or about 0.81, of the way. The cap at 1 makes a late last frame land exactly on the
    // goal.
    const float eased = std::pow(std::min(scrollElapsed / scrollTime, 1.0f), kEasePower);
    inner().setPosition(scrollFrom.lerp(scrollTo, eased));
    inner().setScale(std::lerp(scaleFrom, scaleTo, eased));
}

void TraceScrollView::retarget() {
    if (TheStyle.value.scrollable) {
        scrollTheGlyphToRegion();
    } else {
        jumpToCenter();
    }
    // Noted even when the index is the end and nothing was scrolled, or a finished text would
    // never count as at rest.
    lastGlyph = TheTraceIndex.value.GlyphIndex;
}

void TraceScrollView::jumpToCenter() {
    scrollThisToCenter();
    finishTheScrollNow();
}

bool TraceScrollView::isAtRest() const {
    // A glyph that has not been retargeted yet means a slide is still to come. Equal ends count as
    // rest too, because `finishTheScrollNow` leaves the elapsed time as it is.
    return lastGlyph == TheTraceIndex.value.GlyphIndex &&
           (scrollElapsed >= scrollTime || (scrollFrom == scrollTo && scaleFrom == scaleTo));
}

void TraceScrollView::scrollThisToBegin() {
    startScroll({cornerXAtBegin(), cornerY()});
}

void TraceScrollView::scrollThisToEnd() {
    startScroll({cornerXAtEnd(), cornerY()});
}

void TraceScrollView::scrollThisToCenter() {
    const AARect& box = TheTraceString.value.boundingBox(UseTightBoundingBox.value);
    startScroll(Vec2(box.midX(), box.midY()) - middle());
}

void TraceScrollView::scrollTheGlyphToCenter() {
    if (const auto center = currentGlyphCenter()) startScroll(*center - middle());
}

void TraceScrollView::scrollTheGlyphToRegion() {
    if (TheTraceIndex.value.isEnd()) return;
    const AARect& cells = TheTraceString.value.roughBoundingBox();
    if (cells.maxX() - cells.minX() <= width()) return scrollThisToCenter();
    if (const auto center = currentGlyphCenter()) {
        // With cells from 0 to 2000, a view 1000 wide and a margin of 50, the corner stays between
        // -50 and 1050: a glyph centred at 200 asks for -300 and gets -50. The text is wider than
        // the view here, so the two limits cannot cross.
        const float x = std::max(center->x - width() / 2, cornerXAtBegin());
        startScroll({std::min(x, cornerXAtEnd()), cornerY()});
    }
}

void TraceScrollView::finishTheScrollNow() {
    scrollFrom = scrollTo;
    scaleFrom = scaleTo;
    inner().setPosition(scrollTo);
    inner().setScale(scaleTo);
}

void TraceScrollView::showTheWholeText() {
    const TraceString& text = TheTraceString.value;
    if (text.size() == 0) return;
    const AARect& cells = text.roughBoundingBox();
    // A text that was slid along keeps a cursor's radius from the sides, as it did at its ends.
    const float room = width() - 2 * kEndMargin;
    // Never enlarges. Cells 2000 wide in a view of 1000 with a margin of 50 have 900 of room,
    // which gives a scale of 0.45.
    const float scale = fitsInView() ? 1 : std::min(1.0f, room / (cells.maxX() - cells.minX()));
    const float line = lineOfLetters(text);
    // The height at which the line is seen now, even in the middle of a slide. The goal is solved
    // to keep it: a line at 200 seen at 100 needs a position of 10 at scale 0.45, since 10 + 0.45
    // * 200 = 100.
    const float lineInView = inner().position().y + inner().scale() * line;
    startSlide({width() / 2 - scale * cells.midX(), lineInView - scale * line}, scale,
               kWholeTextTime);
}

bool TraceScrollView::fitsInView() const {
    const AARect& cells = TheTraceString.value.roughBoundingBox();
    return cells.maxX() - cells.minX() <= width();
}

void TraceScrollView::startScroll(Vec2 corner) {
    startSlide(-corner, 1, kScrollTime);
}

void TraceScrollView::startSlide(Vec2 to, float scale, Seconds time) {
    // Starting from where the node is now lets a new slide take over from an unfinished one
    // without a jump.
    scrollFrom = inner().position();
    scrollTo = to;
    scaleFrom = inner().scale();
    scaleTo = scale;
    scrollTime = time;
    scrollElapsed = 0;
}

float TraceScrollView::cornerXAtBegin() const {
    const TraceString& text = TheTraceString.value;
    return text.size() == 0 ? 0 : text.minPointForGlyphAt(0).x - kEndMargin;
}

float TraceScrollView::cornerXAtEnd() const {
    const TraceString& text = TheTraceString.value;
    return (text.size() == 0 ? 0 : text.maxPointForGlyphAt(text.size() - 1).x + kEndMargin) -
           width();
}

float TraceScrollView::cornerY() const {
    return TheTraceString.value.roughBoundingBox().midY() - height() / 2;
}

std::optional<Vec2> TraceScrollView::currentGlyphCenter() const {
    const TraceIndex& index = TheTraceIndex.value;
    // The index may still belong to a longer text, so it is checked against the present one.
    if (index.isEnd() || index.GlyphIndex >= TheTraceString.value.size()) return std::nullopt;
    return TheTraceString.value.centerForGlyphAt(index.GlyphIndex);
}

}  // namespace zavedorovu::tracefield
