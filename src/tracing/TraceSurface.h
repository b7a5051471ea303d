// What every tracing widget stands on. It shows a model with a cursor, moves the pen along it and
// plays the pencil sound; a subclass says where the model comes from and which touches count.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Chain.h"
#include "engine/Node.h"
#include "locale/SoundEffect.h"
#include "tracing/TraceFieldStyle.h"
#include "tracing/TraceIndex.h"

namespace zavedorovu::tracefield {

class TraceCursor;
class TraceGlyphNode;
class TraceScrollView;

class TraceSurface : public Node {
public:
    static constexpr float kDefaultFingerRadius = 120;

    TraceSurface();
    ~TraceSurface() override;

    // Rebuilds, so set the size before the work begins.
    void setContentSize(Size size) override;
    // Makes the model anew, fits it, and starts the work at its first stroke.
    void refreshChildNodes();

    // Also true when the model has nothing to trace.
    bool traceWorkFinished() const { return TheTraceIndex.value == TraceIndex::end(); }
    // Where a point of the model lies on the screen.
    Vec2 worldPointAt(const TraceIndex& index) const;
    TraceScrollView& scrollView() const { return *scrollView_.get(); }
    // Null when its picture is missing.
    TraceCursor* cursor() const { return cursor_.get(); }
    // Where the default background lies, in the field; empty without one.
    Rect backgroundBox() const { return background_ ? background_->boundingBox() : Rect(); }

    // Settings. These take effect at the next rebuild, as do a style's padding and way of fitting.
    float CursorNormalScale = 1.75f;
    float CursorPressedScale = 2.1f;
    // With it, the text is fitted by its ink into that background's box and not into the field.
    Chain<bool> UseDefaultBackground;

    // Settings that take effect at once.
    Chain<TraceFieldStyle> TheStyle;
    Chain<bool> UseTightBoundingBox;  // follows UseDefaultBackground
    Chain<bool> ClippingEnabled;
    Chain<bool> Enabled;  // touches count and the cursor shows
    Chain<float> FingerRadius{kDefaultFingerRadius};

    // State, to be read or followed.
    Chain<TraceString> TheTraceString;
    Chain<TraceIndex> TheTraceIndex;
    Chain<Vec2> CursorPoint;  // in the current glyph's coordinates
    Chain<Vec2> CursorDirection;
    Chain<bool> CursorPressed;

protected:
    // A move of the finger is judged in this many steps, so that a quick one does not lose the pen.
    static constexpr int kStepsPerMove = 5;

    // For the subclass's `init`. An empty file name means the default cursor.
    void setUp(std::string cursorFile);
    // The model before it is fitted.
    virtual TraceString createModel() const = 0;
    // Silence, the default finger radius, enabled, and a rebuild.
    void resetWork();

    // The touch in the current glyph's coordinates; none when it is outside the field, the field is
    // disabled or the work is finished.
    std::optional<Vec2> fingerPoint(const Touch& touch) const;
    bool isNearCursor(Vec2 finger) const;
    // Moves the pen along its stroke towards the finger.
    void followFinger(Vec2 finger);
    // Moves the pen on to the next stroke if little enough is left of its own.
    void liftPen();

    // The loop plays until `delay` has passed without another call.
    void playTraceSound(Seconds delay);
    void clearTraceSound();
    void onExit() override { clearTraceSound(); }

private:
    void refreshBackground();
    TraceString fitted(const TraceString& model) const;
    void refreshScrollView();
    void refreshGlyphNodes();
    void refreshCursor();
    int baseZOrder() const { return UseDefaultBackground.value ? 1 : 0; }
    void movePenTo(const TraceIndex& index);
    TraceGlyphNode* currentGlyphNode() const;
    void updateCursorPoint();

    std::string cursorFile_;
    Ref<Node> background_;
    Ref<TraceScrollView> scrollView_;
    std::vector<Ref<TraceGlyphNode>> glyphNodes_;
    Ref<TraceCursor> cursor_;
    std::optional<SoundEffect> playingSound_;
};

}  // namespace zavedorovu::tracefield
