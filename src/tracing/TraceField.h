// The tracing widget: it shows a text as strokes and lets one finger trace them in their order. A
// touch must begin near the cursor, straying only stalls the pen, and each stroke ends with a lift.
//
// Set the flags, the style and the size once; then call `assignWork` for each work.
#pragma once

#include <functional>
#include <string>

#include "tracing/TraceSurface.h"

namespace zavedorovu::tracefield {

class TraceField : public TraceSurface {
public:
    using Callback = std::function<void(TraceField*)>;

    static Ref<TraceField> create() { return createWithCustomCursor({}); }
    static Ref<TraceField> createWithCustomCursor(const std::string& filename);
    // For writing on a game's own card or paper: the small cursor, no background, no clipping.
    static Ref<TraceField> createOnPaper(const TraceFieldStyle& style);

    void init(const std::string& cursorFile);

    // No text, the default finger radius, enabled.
    void clear();

    // Updates `Placeholder`. Throws ContentError for characters without a stroke, which no child
    // could ever finish.
    void assignWork(const std::string& text);

    // The text to trace, one glyph for each byte. Every update starts the work anew.
    Chain<std::string> Placeholder;

    Callback OnTouchBegan;
    Callback OnTouchMoved;
    Callback OnTouchEnded;         // also after a cancel, which counts as a lift
    Callback OnTraceWorkFinished;  // after the OnTouchEnded of the last stroke

protected:
    TraceString createModel() const override;

private:
    void handlePlaceholderValueUpdate(const std::string&) { refreshChildNodes(); }
    bool handleTouchBegan(const Touch& touch);
    void handleTouchMoved(const Touch& touch);
    void handleTouchEnded();
    void handleTouchCancelled() { handleTouchEnded(); }
    bool handleActiveTouchEvent(const Touch& touch);
    void handlePassiveTouchEvent();
    void tell(const Callback& callback);

    bool isTrackingTouch = false;
};

}  // namespace zavedorovu::tracefield
