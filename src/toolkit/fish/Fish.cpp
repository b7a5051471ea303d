/*
 * Turns a course, quiz number and rarity into a picture node by way of the fish table. `init`
 * checks the request, keeps the id and skin and adds the sprite; `setContentSize` later scales and
 * centres it, so the picture is not fitted until the node gets a size.
 */
#include "toolkit/fish/Fish.h"

#include <fmt/format.h>

#include "base/MavoUtil.h"
#include "engine/Shader.h"
#include "toolkit/fish/FishTable.h"

namespace {

constexpr int kSkins = 2;
constexpr auto kGreyVertexShader = "main/fish/gray.vsh";
constexpr auto kGreyFragmentShader = "main/fish/gray.fsh";

// Rare rewards have one picture, the others one for each skin: f01 in skin 2 gives
// "main/fish/fish_n_angelfish_2.png".
std::string pictureOf(const FishReward& reward, bool rare, int skin) {
    return rare ? fmt::format("main/fish/{}.png", reward.pictureStem)
                : fmt::format("main/fish/{}_{}.png", reward.pictureStem, skin);
}

}  // namespace

Ref<Fish> Fish::create(char course, int number, bool rare, int skin, bool grey) {
    return ::create<Fish>(course, number, rare, skin, grey);
}

bool Fish::init(char course, int number, bool rare, int skin, bool grey) {
    const FishReward* reward = findFishReward(course, number, rare);
    if (!reward || skin < 1 || skin > (rare ? 1 : kSkins)) return false;

    fishID_ = reward->id;
    skin_ = skin;
    sprite_ = addIfAny(Sprite::create(pictureOf(*reward, rare, skin)), {.at = middle()});
    if (grey) convertSpriteToGrayScale(sprite_);
    return true;
}

std::string Fish::getFishID(char course, int number, bool rare) {
    const FishReward* reward = findFishReward(course, number, rare);
    return reward ? std::string(reward->id) : std::string();
}

std::vector<std::string> Fish::getFishPosition(const std::string& id) {
    const FishReward* reward = findFishReward(id);
    // An unknown id ends up like a fish: both hand `split` an empty text.
    return MavoUtil::split(reward ? reward->slots : "", ',');
}

void Fish::convertSpriteToGrayScale(Sprite* sprite) {
    if (!sprite) return;
    sprite->setShader(Shader::load(kGreyVertexShader, kGreyFragmentShader));
    sprite->setGrey(true);  // in case the shaders are missing or do not compile
}

void Fish::setContentSize(Size size) {
    // The node must have its new size before `middle()` is read below.
    Node::setContentSize(size);
    fishScale(size);
    if (sprite_) sprite_->setPosition(middle());
}

void Fish::fishScale(Size box) {
    // A 200 by 100 picture in a 100 by 100 box is shown at 0.5; in a 400 by 400 box the factor of
    // 2 is cut to 1.
    if (sprite_) sprite_->setScale(std::min(1.0f, sprite_->contentSize().scaleToFit(box)));
}
