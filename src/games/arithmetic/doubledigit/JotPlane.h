// A sheet on which the child works a sum out with a finger. Every movement inside its drawing
// rectangle leaves a thick black stroke, and a pencil sound loops while the finger moves.
#pragma once

#include <vector>

#include "engine/Audio.h"
#include "engine/DrawNode.h"
#include "engine/Scene.h"

class JotPlane : public Layer {
public:
    static constexpr Size kPadSize{1228, 1612};
    static constexpr Rect kDrawingRect{50, 150, 1128, 1230};
    static constexpr float kStrokeRadius = 10;
    static constexpr float kPencilGain = 0.5f;
    static constexpr char kPencilSound[] = "Common/Controls/TraceField/Sounds/SFX_PENCILLOOP.m4a";

    struct Stroke {
        Vec2 from;
        Vec2 to;
    };

    void init() { initWithNormal(); }
    void initWithNormal();

    // New touches are refused while it is off; a stroke under way goes on to its end.
    bool isInputEnabled() const { return isInputEnabled_; }
    void setInputEnabled(bool enabled) { isInputEnabled_ = enabled; }

    void clear();
    const std::vector<Stroke>& strokes() const { return strokes_; }
    bool isPencilSounding() const { return isPencilSounding_; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    bool onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    void addSegment(Vec2 from, Vec2 to);
    void soundStart();
    void soundStop();

    bool isInputEnabled_ = true;
    bool isPencilSounding_ = false;
    audio::EffectId pencilSound_ = 0;
    DrawNode* ink_ = nullptr;
    std::vector<Stroke> strokes_;
    Listening listening_;
};
