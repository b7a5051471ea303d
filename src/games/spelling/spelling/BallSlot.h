// One place of the word on the board: a hole with a yellow ball in it. It is built filled.
#pragma once

#include <functional>

#include "games/spelling/spelling/CorrectBall.h"

namespace zavedorovu::spelling {

class BallSlot : public Node {
public:
    static constexpr Size defaultSize(BallSize size) {
        return size == BallSize::Small ? Size(192, 192) : Size(278, 278);
    }

    void init(BallSize size);

    // False for as long as an ejected ball is still falling.
    bool empty() const { return !ball_ || !ball_->isVisible(); }
    // Does nothing unless the slot is empty.
    void fillSlot();
    void ejectBall();

    Chain<std::string> Letter;
    std::function<void()> OnSlotFilled;

private:
    void clearInternals();
    void refreshChildNodes();
    Action actionForFall() const;

    BallSize size_ = BallSize::Large;
    CorrectBall* ball_ = nullptr;
};

}  // namespace zavedorovu::spelling
