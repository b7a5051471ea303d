// The bar below the board, with a hole for each answer ball. The balls are not its children: they
// follow its `Position` and `Opacity`. Its actions expect it anchored at the middle of its foot.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "base/Chain.h"
#include "engine/Sprite.h"
#include "games/spelling/spelling/Rules.h"

namespace zavedorovu::spelling {

class Platform : public Node {
public:
    void init(BallSize size);

    // The holes that it is drawn for; more run past its ends.
    size_t maxCapacity() const { return 9; }
    size_t size() const { return Letters.value.size(); }

    // Where the ball of a hole rests.
    Vec2 positionForSlotInLocalSpace(size_t index) const;
    Vec2 positionForSlotInWorldSpace(size_t index) const;

    // Both ignore a hole that does not exist. A shadow shows once its ball has had time to return.
    void hideShadowForBallID(size_t index) const;
    void showShadowForBallID(size_t index) const;

    void setPosition(Vec2 position) override;
    void setOpacity(int opacity) override;

    // Rising and sinking. The callback may be empty.
    Action actionForEnter2(std::function<void()> callback) const;
    Action actionForExit(std::function<void()> callback) const;

    Chain<LetterList> Letters;
    Chain<Vec2> Position;
    Chain<std::uint8_t> Opacity;

private:
    void clearInternals();
    void refreshChildNodes();
    Sprite* addAtHole(size_t index, const char* picture);

    BallSize size_ = BallSize::Large;
    std::vector<Sprite*> Shadows;
};

}  // namespace zavedorovu::spelling
