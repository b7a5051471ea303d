// The ground above the board, on which two groups of insects act out a sum. Each field draws its
// kind of insect, and shows the groups in that kind's two looks, on a zigzag across its width.
#pragma once

#include <vector>

#include "games/counting/countfield/Insect.h"

namespace zavedorovu::movinginsects {

class CountField : public Node {
public:
    void init();

    // The zigzag has places for both groups, whichever of them walks in.
    void appendGroupA(int countA, int countB, Seconds duration);
    void appendGroupB(int countA, int countB, Seconds duration);
    void appendGroups(int countA, int countB, Seconds duration);

    // Each insect that walks out leaves its shadow behind.
    void removeGroupA(Seconds duration) { remove(groupA_, duration); }
    void removeGroupB(Seconds duration) { remove(groupB_, duration); }
    void removeGroups(Seconds duration);

    // The insects walk on the spot for a moment.
    void shakeGroupA() const { shake(groupA_); }
    void shakeGroupB() const { shake(groupB_); }
    void shakeGroups() const;

    countfield::InsectType type() const { return type_; }

private:
    struct Group {
        countfield::Variant variant;
        std::vector<countfield::Insect*> insects;
    };

    void append(Group& group, int placeIndex, int placeCount, Seconds duration);
    float fitFor(int placeCount) const;
    countfield::Pose restPose(int placeIndex, int placeCount) const;
    void remove(const Group& group, Seconds duration);
    static void shake(const Group& group);
    Ref<Sprite> createShadow() const;

    countfield::InsectType type_{};
    float shownScale_ = 1;  // of the insects and their shadows
    Group groupA_{countfield::Variant::Plain};
    Group groupB_{countfield::Variant::Prime};
    std::vector<Ref<Node>> samples_;  // never shown: they load the pictures ahead, and keep them
};

}  // namespace zavedorovu::movinginsects
