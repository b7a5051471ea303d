// The equation phase's two models: a slot of the equation board, which takes a card of the value
// that it accepts, and a number or sign card, small in the tray and large as it is dragged and
// when it lies in a slot.
#pragma once

#include <string>

#include "engine/Label.h"
#include "engine/Sprite.h"

class FishTankSlotObject {
public:
    static constexpr char kUsed[] = "!";

    explicit FishTankSlotObject(Node& parent);
    ~FishTankSlotObject();

    bool accepts(const std::string& value) const {
        return firstAccepted == value || secondAccepted == value;
    }

    Sprite* slotSprite = nullptr;
    std::string firstAccepted = "0";
    std::string secondAccepted = "0";
    bool isFilled = false;
};

class FishTankCardObject {
public:
    static constexpr int kReturnTag = 333;

    FishTankCardObject(Node& parent, const std::string& value);
    ~FishTankCardObject();

    void setCardTouched();
    // Back to the tray: the small card, which the finger carries hidden, lies over its shadow
    // again at once, and the large card glides there and shrinks to it.
    void setCardTouchCancel();
    // The scale of the large card while it lies in the tray.
    float trayScale() const;
    void setOpacity(int opacity);
    void fadeIn(Seconds delay, Seconds duration);
    void placeInTray(Vec2 position);

    Sprite* smallCard = nullptr;
    Sprite* shadowCard = nullptr;
    Sprite* smallMinus = nullptr;
    Sprite* largeCard = nullptr;
    Sprite* depthCard = nullptr;
    Sprite* largeMinus = nullptr;
    Label* smallLabel = nullptr;
    Label* largeLabel = nullptr;
    std::string value;
    bool isPlaced = false;
    FishTankSlotObject* slot = nullptr;
};
