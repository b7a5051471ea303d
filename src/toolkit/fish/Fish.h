// One reward of the fish-bowl quizzes, a fish or a decoration, as a picture fitted into a box.
// Give it its size right after making it.
#pragma once

#include <string>
#include <vector>

#include "engine/Sprite.h"

class Fish : public Node {
public:
    // `number` runs from 1 to 10; `skin` is 1 or, unless the reward is rare, 2. Null for anything
    // else, and for a course other than 'L' or 'M'.
    static Ref<Fish> create(char course, int number, bool rare, int skin, bool grey);
    bool init(char course, int number, bool rare, int skin, bool grey);

    // "f01" to "f20" or "d01" to "d20"; empty when there is no such reward.
    static std::string getFishID(char course, int number, bool rare);
    // The slots of the bowl in which a decoration may stand. A fish has none.
    static std::vector<std::string> getFishPosition(const std::string& id);
    static void convertSpriteToGrayScale(Sprite* sprite);

    const std::string& fishID() const { return fishID_; }
    int skin() const { return skin_; }
    // Null when the picture is missing.
    Sprite* sprite() const { return sprite_; }

    void setContentSize(Size size) override;
    // Shrinks the picture to fit `box`; it is never enlarged.
    void fishScale(Size box);

private:
    std::string fishID_;
    int skin_ = 1;
    Sprite* sprite_ = nullptr;
};
