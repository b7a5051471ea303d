// The board of one problem: the word's picture above a slot for each of its letters. Its actions
// expect it anchored at the middle of its top, and their callbacks may be empty.
#pragma once

#include <functional>
#include <vector>

#include "games/spelling/spelling/BallSlot.h"
#include "toolkit/DeviceSpec.h"

namespace zavedorovu::spelling {

class GameBoard : public Node {
public:
    static constexpr Vec2 kRestingPlace = kGameSize.at(Anchor::MiddleTop) - Vec2{0, 80};

    void init(BallSize size = BallSize::Large);

    size_t size() const { return Slots.size(); }
    // Throws std::out_of_range past the last slot.
    BallSlot* slotAtIndex(size_t index) const { return Slots.at(index); }

    Action actionForEnter(std::function<void()> callback) const;
    // Calls back while the last balls are still falling.
    Action actionForEjectBalls(std::function<void()> callback) const;
    Action actionForExit(std::function<void()> callback) const;

    Chain<Problem> CurrentProblem;
    // Runs once, when every choice letter is back in its slot.
    std::function<void()> OnAllSlotsFilled;

private:
    void clearInternals();
    void refreshChildNodes();
    void addSlot(size_t index);
    void handleSlotFilled();

    BallSize size_ = BallSize::Large;
    std::vector<BallSlot*> Slots;
    // Counted, since a slot whose ball has yet to fall out does not look empty.
    int missingLetters_ = 0;
};

}  // namespace zavedorovu::spelling
