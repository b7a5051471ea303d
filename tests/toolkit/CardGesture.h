// A child's finger on a board of slots and cards, for the players of every quiz that has one.
#pragma once

#include "rig/Rig.h"
#include "toolkit/quiz/SlotBoard.h"

namespace gesture {

// A point of the card that is on screen and under no other card. Throws `Stuck` without one.
Vec2 gripOn(const quiz::Block& card);

// Lets the card go `offset` away from lying exactly on the slot.
void dragCard(Rig& rig, const quiz::Block& card, const quiz::Block& slot, Vec2 offset = {});

// Puts every card into its slot. With `ErrFirst` it tries one in a wrong slot first.
void fillSlots(Rig& rig, const quiz::SlotBoard& board, Manner manner = Manner::Right);

}  // namespace gesture
