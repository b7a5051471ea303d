#include "tracing/TraceScrollView.h"

#include "tracing/TraceFieldDepot.h"

namespace zavedorovu::tracefield {
namespace {

constexpr Seconds kScrollTime = 0.3f;
constexpr float kEasePower = 0.3f;
constexpr float kEndMargin = TraceFieldDepot::cursorMaxRadius();

}  // namespace

void TraceScrollView::init() {
    clearInternals();
    everyFrame([this](Seconds frameTime) { update(frameTime); });
}

void TraceScrollView::clearInternals() {
    setTouchEnabled(false);
    setSwallowsTouches(false);
    setShowsScrollBar(false);
    TheTraceString.callback = [this](const TraceString&) { lastGlyph.reset(); };
    ClippingEnabled.callback = [this](bool clips) { setClips(clips); };
}

// A view that is made during a frame is drawn once before its first update.
void TraceScrollView::onEnter() {
    if (!TheStyle.value.scrollable) jumpToCenter();
}

void TraceScrollView::update(Seconds frameTime) {
    if (lastGlyph != TheTraceIndex.value.GlyphIndex) retarget();
    if (scrollElapsed >= kScrollTime) return;
    scrollElapsed += frameTime;
    const float progress = std::min(scrollElapsed / kScrollTime, 1.0f);
    inner().setPosition(scrollFrom.lerp(scrollTo, std::pow(progress, kEasePower)));
}

void TraceScrollView::retarget() {
    if (TheStyle.value.scrollable) {
        scrollTheGlyphToRegion();
    } else {
        jumpToCenter();
    }
    lastGlyph = TheTraceIndex.value.GlyphIndex;
}

void TraceScrollView::jumpToCenter() {
    scrollThisToCenter();
    finishTheScrollNow();
}

bool TraceScrollView::isAtRest() const {
    return lastGlyph == TheTraceIndex.value.GlyphIndex &&
           (scrollElapsed >= kScrollTime || scrollFrom == scrollTo);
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
        const float x = std::max(center->x - width() / 2, cornerXAtBegin());
        startScroll({std::min(x, cornerXAtEnd()), cornerY()});
    }
}

void TraceScrollView::finishTheScrollNow() {
    scrollFrom = scrollTo;
    inner().setPosition(scrollTo);
}

void TraceScrollView::startScroll(Vec2 corner) {
    scrollFrom = inner().position();
    scrollTo = -corner;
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
    if (index.isEnd() || index.GlyphIndex >= TheTraceString.value.size()) return std::nullopt;
    return TheTraceString.value.centerForGlyphAt(index.GlyphIndex);
}

}  // namespace zavedorovu::tracefield
