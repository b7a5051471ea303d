// A game-sized area with slots and the cards for them. A card stays in a slot only when it is the
// right one; otherwise it stays where it was dropped in the tray, or jumps back.
#pragma once

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "toolkit/quiz/Blocks.h"

namespace quiz {

class SlotBoard : public Node {
public:
    const std::vector<Block*>& slots() const { return slots_; }
    const std::vector<Block*>& cards() const { return cards_; }
    // Whether every slot holds its card.
    bool isSolved() const;

    // After each drop, with the slots' cards and their solutions, as in "[{a}, None, ]".
    std::function<void(const std::string& given, const std::string& correct)> onAnswer;
    // Once, after the answer that fills the last slot. Later drops count for nothing, and unless
    // `logsLateDrops` is set they are not told to `onAnswer` either.
    std::function<void()> onSolve;
    bool logsLateDrops = false;

protected:
    struct DropRule {
        float catchRadius = 0;
        Rect tray;
        bool passesOverFullSlots = false;  // in the search for the nearest one
        bool snapsFlat = false;
        // Up and down, where a card let go in the tray comes to lie whole: on its felt, rather
        // than over its rim or beyond the screen's edge.
        Heights restsOn{-std::numeric_limits<float>::infinity(),
                        std::numeric_limits<float>::infinity()};
    };

    explicit SlotBoard(Assets assets);

    void addCard(const Ref<Block>& card, const Placement& placement);

    Assets assets_;
    DropRule rule_;
    std::vector<Block*> slots_;

private:
    void onDropped(Block& card);
    void settle(Block& card);
    void keepOnTheFelt(Block& card) const;
    Block* nearestSlot(const Block& card) const;
    void writePlayLog() const;

    std::vector<Block*> cards_;
    bool isOver_ = false;
};

}  // namespace quiz
