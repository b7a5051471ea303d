// Holds a text's glyph nodes in `inner()`, whose coordinates are the text's. It keeps a fitted text
// centred, and slides a scrollable one so that the glyph being traced stays in view.
#pragma once

#include <optional>

#include "base/Chain.h"
#include "engine/ui/ScrollView.h"
#include "tracing/TraceFieldStyle.h"
#include "tracing/TraceIndex.h"

namespace zavedorovu::tracefield {

class TraceScrollView : public ui::ScrollView {
public:
    void init();

    // Each starts a short slide.
    void scrollThisToZero() { startScroll({}); }
    void scrollThisToBegin();
    void scrollThisToEnd();
    void scrollThisToCenter();
    void scrollTheGlyphToCenter();
    // Centres the current glyph, but stops a cursor's radius beyond either end of the text.
    void scrollTheGlyphToRegion();
    void finishTheScrollNow();
    // Slides the text to the middle and shrinks it as far as it needs to show it whole, standing
    // on the line that it stood on.
    void showTheWholeText();

    // Whether the text is narrow enough to be shown whole at its own size.
    bool fitsInView() const;

    // Whether the text has arrived where the current glyph wants it.
    bool isAtRest() const;

    Chain<TraceString> TheTraceString;
    Chain<TraceIndex> TheTraceIndex;
    Chain<TraceFieldStyle> TheStyle;
    Chain<bool> ClippingEnabled;
    Chain<bool> UseTightBoundingBox;  // centres the ink, not the cells

protected:
    void onEnter() override;

private:
    void clearInternals();
    void update(Seconds frameTime);
    void retarget();
    void jumpToCenter();
    // `corner` is the point of the text that comes to lie at the view's lower left.
    void startScroll(Vec2 corner);
    // Where the inner node goes, and at what scale.
    void startSlide(Vec2 to, float scale, Seconds time);
    float cornerXAtBegin() const;
    float cornerXAtEnd() const;
    float cornerY() const;
    std::optional<Vec2> currentGlyphCenter() const;

    std::optional<TraceIndex::Counter> lastGlyph;
    Vec2 scrollFrom;
    Vec2 scrollTo;
    float scaleFrom = 1;
    float scaleTo = 1;
    Seconds scrollTime = 0;
    Seconds scrollElapsed = 0;
};

}  // namespace zavedorovu::tracefield
