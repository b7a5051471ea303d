// One card of the equation maker: a number or a sign, a picture card that shows its number as so
// many counting pictures, or a fish card with its fish and number. A card sits in its slot from
// the start, or waits on the panel until the child drags it into one. A card without a block is a
// bare label or bare pictures, as the given parts of an equation are.
#pragma once

#include <string>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "toolkit/Fonts.h"

class EquationMakerObject : public Node {
public:
    static constexpr auto kFont = kBoldFont;

    static std::string getFileName(int levelType, const std::string& name, int count);

    void createObject(int type, int rowType, int levelType, const std::string& file, bool slotIn,
                      bool lineHide);

    Vec2 getOriginPos() const { return originPos_; }
    void setOriginPos(Vec2 home) { originPos_ = home; }
    int getType() const { return type_; }
    int getRowType() const { return rowType_; }
    bool isSlotIn() const { return slotIn_; }
    void setSlotIn(bool slotIn) { slotIn_ = slotIn; }
    void setShadowVisible(bool visible);
    // Of the pictures of a card drawn without its block; set before `createObject`.
    void setBarePictureScale(float scale) { barePictureScale_ = scale; }
    // Whether the point, in the parent's space, lies on the card at its home on the panel.
    bool isTouchedIn(Vec2 point) const;
    // The text that the card shows, or empty for a picture card.
    std::string labelText() const;

private:
    void addLabel(float levelType);
    void setObjectCard(int count, int levelType, const std::string& name);
    void setObjectAndNumberCard(int count, int levelType, const std::string& name);

    Sprite* block_ = nullptr;
    Sprite* blockEdge_ = nullptr;
    Sprite* shadow_ = nullptr;
    Label* label_ = nullptr;
    Vec2 originPos_;
    int type_ = 0;
    int rowType_ = 0;
    int levelType_ = 0;
    bool slotIn_ = false;
    bool lineHide_ = false;
    float barePictureScale_ = 1;
};
