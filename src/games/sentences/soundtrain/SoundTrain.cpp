/*
 * Builds a car from its piece: the piece's size picks the picture, the picture sets the node's
 * size, and the load point that cards aim for is taken from the picture's middle.
 */
#include "games/sentences/soundtrain/SoundTrain.h"

namespace zavedorovu::soundtrain {
namespace {

constexpr char kShortCar[] = "SoundTrain/train_compartment_normal.png";
constexpr char kLongCar[] = "SoundTrain/train_compartment_long.png";
constexpr char kConnector[] = "SoundTrain/train_connector.png";
constexpr float kLoadRise = 26;
constexpr Vec2 kConnectorPlace{-76, 65};

}  // namespace

// Counts bytes, not letters: "a" is short, "sh" is long.
bool isShortPiece(const std::string& piece) {
    return piece.size() == 1;
}

void SoundTrain::setType(std::string type) {
    type_ = std::move(type);
    setAnchor(Anchor::Middle);
    carImage_ = add(Sprite::create(isShortPiece(type_) ? kShortCar : kLongCar),
                    {.at = {0, 0}, .anchor = Anchor::BottomLeft, .z = 0});
    loadPoint_ = carImage_->middle() + Vec2{0, kLoadRise};
    connector_ = carImage_->add(Sprite::create(kConnector),
                                {.at = kConnectorPlace, .anchor = Anchor::BottomLeft, .z = -1});
    setContentSize(carImage_->contentSize());
}

}  // namespace zavedorovu::soundtrain
