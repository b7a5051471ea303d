/*
 * Builds a card out of sprites and a label, and tells whether a point lies on its home.
 * createObject puts down shadow, edge and face first, then a label for signs and for numbers in
 * the number and fish rows, and last the pictures, whose places come from the layout functions. A
 * card created in its slot has no shadow or edge, and one with `lineHide` set has no block either,
 * so these pointers may stay null for the card's whole life.
 */
#include "games/arithmetic/equationmaker/EquationMakerObject.h"

#include "engine/Label.h"
#include "games/arithmetic/equationmaker/CardLayout.h"
#include "games/arithmetic/equationmaker/EquationMakerProblemBank.h"

using Bank = EquationMakerProblemBank;

namespace {

constexpr char kFace[] = "EquationMaker/block_01";
constexpr char kEdge[] = "EquationMaker/block_02";
constexpr char kShadow[] = "EquationMaker/block_03_shadow";

// Moves shadow and edge to the right, so that they show beside the face that covers them.
constexpr float kLayerOffset = 4;
constexpr float kBareTextSize = 220;
constexpr float kCardTextSize = 200;
constexpr float kFishNumberSize = 160;
constexpr float kFishNumberY = -0.2f;  // of the face's height, under the fish
// On a card two digits shrink to fit well inside its paper, 269 wide, even when a 1 among them
// moves them left; under the fish they shrink further, clear of the fish above them.
constexpr Size kTextRoom{180, 300};
constexpr Size kFishTextRoom{155, 300};
constexpr float kFishSignSize = 100;
constexpr float kFishSignX = -100;  // into the gap between the numbers on either side
constexpr float kOneNudge = -20;    // a narrow 1 looks centred a little to the left
// Darker than the cards' first terracotta, so that a number still stands at 4.5:1 while the
// red flash of a wrong drop lies over the screen.
constexpr Color kCardText{110, 50, 40};
// Has to equal kFishShrink in the layout code, which spaces the fish for this size.
constexpr float kFishScale = 0.8f;

// Order of drawing from back to front. Label and pictures share the front layer, so their
// positions must keep them apart.
enum Z { kShadowZ, kEdgeZ, kFaceZ, kFrontZ };

std::string pictureOf(const char* stem, int levelType) {
    return std::string(stem) + (levelType == Bank::kRepeatedAddition ? "_5level" : "") + ".png";
}

bool isNumber(int type) {
    return type >= 0 && type <= Bank::kLargestNumber;
}

std::string textOf(int type) {
    switch (type) {
        case Bank::kPlus:
            return "+";
        case Bank::kMinus:
            return "\u2212";  // the minus sign, as wide as the plus: a hyphen is a short dash
        case Bank::kEquals:
            return "=";
        default:
            return std::to_string(type);
    }
}

}  // namespace

// Past ten the repeated addition takes a bowl picture, which goes with fishCardPlaces giving one
// place from 11 up. Levels other than these two have no counting picture.
std::string EquationMakerObject::getFileName(int levelType, const std::string& name, int count) {
    if (levelType == Bank::kTwoRows) return "EquationMaker/counting_" + name + ".png";
    if (levelType == Bank::kRepeatedAddition) {
        return "EquationMaker/eq_" + name + (count > 10 ? "_bowl" : "") + ".png";
    }
    return {};
}

void EquationMakerObject::createObject(int type, int rowType, int levelType,
                                       const std::string& file, bool slotIn, bool lineHide) {
    type_ = type;
    rowType_ = rowType;
    levelType_ = levelType;
    slotIn_ = slotIn;
    lineHide_ = lineHide;
    if (!lineHide) {
        if (!slotIn) {
            shadow_ = add(Sprite::create(pictureOf(kShadow, levelType)),
                          {.at = {kLayerOffset, 0}, .z = kShadowZ});
            blockEdge_ = add(Sprite::create(pictureOf(kEdge, levelType)),
                             {.at = {kLayerOffset, 0}, .z = kEdgeZ});
        }
        // Comes before the label and the fish, as both take their height on the card from the
        // block's.
        block_ = add(Sprite::create(pictureOf(kFace, levelType)), {.z = kFaceZ});
    }
    // Signs have codes above the largest number and are labelled in every kind of row. A number in
    // a picture card row gets no label, so its pictures alone tell it.
    const bool isSign = type > Bank::kLargestNumber;
    if (isSign || rowType == Bank::kNumberRow || rowType == Bank::kFishRow) addLabel(levelType);
    if (!isNumber(type)) return;
    if (rowType == Bank::kPictureCardRow) setObjectCard(type, levelType, file);
    if (rowType == Bank::kFishRow) setObjectAndNumberCard(type, levelType, file);
}

void EquationMakerObject::addLabel(float levelType) {
    const std::string text = textOf(type_);
    float size = lineHide_ ? kBareTextSize : kCardTextSize;
    // Bare text gets an empty room and is not shrunk; on a card the room is what shrinkToFit works
    // against.
    Size room = lineHide_ ? Size{} : kTextRoom;
    // A 1 anywhere in the number is enough, so 12 and 21 both move 20 to the left.
    Vec2 at{text.find('1') != std::string::npos && isNumber(type_) ? kOneNudge : 0, 0};
    if (isNumber(type_) && rowType_ == Bank::kFishRow) {
        size = kFishNumberSize;
        room = kFishTextRoom;
        // A fifth of the face's height below the middle, while the fish are centred a fifth above
        // it.
        at.y = kFishNumberY * block_->height();
    } else if (!isNumber(type_) && levelType == Bank::kRepeatedAddition) {
        size = kFishSignSize;
        // Replaces the position set above, as these signs are also drawn at half the usual card
        // size.
        at.x = kFishSignX;
    }
    const Color color = lineHide_ ? Color::White : kCardText;
    label_ = add(Label::create(text, {.font = kFont,
                                      .size = size,
                                      .color = color,
                                      .box = room,
                                      .align = Align::Center,
                                      .verticalAlign = VerticalAlign::Center,
                                      .shrinkToFit = !lineHide_}),
                 {.at = at, .z = kFrontZ});
}

// Only numbers have pictures: 1 is its middle picture alone, and 0 has none.
void EquationMakerObject::setObjectCard(int count, int levelType, const std::string& name) {
    // The count passed is 0 so that the bowl is never chosen: here each picture stands for one.
    const std::string file = getFileName(levelType, name, 0);
    // Made only to be measured, since the places depend on the picture's size. If it cannot be
    // made, the card is left without pictures.
    const Ref<Sprite> probe = Sprite::create(file);
    if (!probe) return;
    if (lineHide_) {
        for (const Vec2 place :
             equationmaker::barePicturePlaces(count, probe->contentSize(), barePictureScale_)) {
            // The places already include the scale, so the sprites need the same one to keep gaps
            // and pictures in proportion.
            add(Sprite::create(file),
                {.at = place, .scale = barePictureScale_, .z = kFrontZ, .name = "cardPicture"});
        }
        return;
    }
    for (const Vec2 place : equationmaker::pictureCardPlaces(count, probe->contentSize())) {
        add(Sprite::create(file), {.at = place, .z = kFrontZ, .name = "cardPicture"});
    }
}

void EquationMakerObject::setObjectAndNumberCard(int count, int levelType,
                                                 const std::string& name) {
    // Here the real count is passed, so that a 12 gets its one bowl instead of twelve fish.
    const std::string file = getFileName(levelType, name, count);
    const Ref<Sprite> probe = Sprite::create(file);
    if (!probe || !block_) return;
    for (const Vec2 place :
         equationmaker::fishCardPlaces(count, probe->contentSize(), block_->height())) {
        add(Sprite::create(file), {.at = place, .scale = kFishScale, .z = kFrontZ, .name = "fish"});
    }
}

void EquationMakerObject::setShadowVisible(bool visible) {
    if (blockEdge_) blockEdge_->setVisible(visible);
    if (shadow_) shadow_->setVisible(visible);
}

bool EquationMakerObject::isTouchedIn(Vec2 point) const {
    if (slotIn_ || !block_) return false;
    const Size size = block_->boundingBox().size;
    // Centred on the card's home and not on where it is now, so a card that has been moved still
    // answers for its place on the panel.
    return Rect{originPos_ - Vec2{size.width / 2, size.height / 2}, size}.contains(point);
}

std::string EquationMakerObject::labelText() const {
    return label_ ? label_->text() : std::string();
}
