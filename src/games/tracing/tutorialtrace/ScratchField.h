// The tracing widget of the tutorial: the child drags a finger along a hand-made path, and the
// cover of each stroke is scratched away where the finger has been, so that the picture beneath
// shows through. The path comes from a knot file measured from the field's middle.
//
// Any touch on the field is taken, but only one that comes near the cursor presses it; the pen
// then follows the finger, and straying far from the path lets go of the cursor. A stroke ends
// when the last finger lifts near its end.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tracing/TraceSurface.h"

namespace zavedorovu::tutorialtrace {

class ScratchStroke;

class ScratchField : public tracefield::TraceSurface {
public:
    using Callback = std::function<void(ScratchField*)>;

    static constexpr char kDefaultCursorImage[] =
        "TutorialTrace/ScratchField/ScratchField_Cursor.png";

    static Ref<ScratchField> create() { return createWithCustomCursor(kDefaultCursorImage); }
    static Ref<ScratchField> createWithCustomCursor(const std::string& cursorImage);

    void init(const std::string& cursorImage);

    // No path, the pen at its beginning, the default finger radius, enabled. The strokes stay.
    void clear();
    // The next stroke's pictures, its lower-left corner at `position`. Strokes may come before or
    // after the knot file.
    void appendStroke(Vec2 position, const std::string& topImage, const std::string& bottomImage);

    const std::vector<ScratchStroke*>& scratchStrokes() const { return scratchStrokes_; }

    // The knot file of the path; setting it rebuilds the field.
    Chain<std::string> strokesFile;

    Callback onTouchDidBegin;
    Callback onTouchDidMove;
    Callback onTouchDidEnd;      // when the last finger has lifted or been cancelled
    Callback onTraceWorkDidEnd;  // after onTouchDidEnd, once the path is traced to its end

protected:
    tracefield::TraceString createModel() const override;
    void onEnter() override;

private:
    bool handleTouchBegan(const Touch& touch);
    void handleTouchMoved(const Touch& touch);
    void handleTouchEnded();
    void handleTouchCancelled() { handleTouchEnded(); }
    bool handleActiveTouchEvent(const Touch& touch);
    void handlePassiveTouchEvent();
    // Scratches the part of the path between the two indices out of the current stroke's cover.
    void drawScratchPath(const tracefield::TraceIndex& from, const tracefield::TraceIndex& to);
    void tell(const Callback& callback);

    std::vector<ScratchStroke*> scratchStrokes_;  // children, in path order
    int touchCount = 0;
};

}  // namespace zavedorovu::tutorialtrace
