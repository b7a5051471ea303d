// One card of find the match: a front with a picture, a back, and the turn between them. The child
// picks a card by tapping it, or by dragging it a tenth of its diagonal; only the face that shows
// takes touches.
#pragma once

#include <functional>
#include <string>

#include "engine/Action.h"
#include "engine/Sprite.h"
#include "toolkit/touch/Draggable.h"

namespace zavedorovu::findthematch {

class Card : public Node {
public:
    using Callback = std::function<void(Card&)>;

    static constexpr float kChoosingDragShare = 0.1f;  // of the diagonal
    static constexpr float kTitleTextSize = 250;
    static constexpr Color kTitleTextColor{0, 0, 0, 204};
    static constexpr float kTilt = 5;
    static constexpr float kFlipTime = 0.2f;

    static Size defaultSize();

    void init();

    Action actionForFlipToFront();
    Action actionForFlipToBack();
    // The card rocks on its place.
    Action actionForShake(Vec2 point);
    Action actionForShake() { return actionForShake(position()); }
    // The card jolts sideways about the point, and comes to rest on it.
    Action actionForVibration(Vec2 point);
    Action actionForVibration() { return actionForVibration(position()); }
    Action actionForCleanUpRotation();
    void setToFront();
    void setToBack();
    void flipToFront();
    void flipToBack();
    void shake();
    // Raised above the cards at rest while it runs.
    Action localZOrderGuard(Action action);
    // Also without the tilt of a shake.
    Action movementGuard(Action action);

    void setVisible(bool visible) override;
    void setRotation3D(Vec3 rotation) override;
    bool showsFront() const;

    bool isTouchEventEnabled() const { return touchEventEnabled_; }
    void setTouchEventEnabled(bool enabled) { touchEventEnabled_ = enabled; }
    void setTitleName(std::string name);
    void setTitleText(std::string text);

    Callback OnTouchDidBegin;
    Callback OnTouchDidCancel;
    Callback OnTouchDidEnd;
    Callback OnCardChosen;
    Callback OnBackClicked;

private:
    void clearInternals();
    void refreshChildNodes();
    void refreshTitleSprite();
    void touchBegan();
    void touchMoved(const Touch& touch);
    void touchEnded(const Touch& touch);
    void touchCancelled();
    void notifyWith(const Callback& callback);

    bool chosenInTouch_ = false;
    Draggable* drag_ = nullptr;
    Sprite* frontFace_ = nullptr;
    Sprite* titleSprite_ = nullptr;
    Node* titleLabel_ = nullptr;
    Sprite* backFace_ = nullptr;
    bool touchEventEnabled_ = false;
    std::string titleName_;
    std::string titleText_;
};

}  // namespace zavedorovu::findthematch
