// The pieces of feeding time that the game drives through one life: the animal with its balloon
// in the middle, and the two sides with their fruit or numbers, which are eaten or fall away.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Skeleton.h"
#include "engine/Sprite.h"
#include "games/shop/feedingtime/LevelData.h"

namespace zavedorovu::feedingtime {

class FeedingTimeNode : public Node {
public:
    virtual void Success() = 0;
    virtual void Fail() = 0;
    virtual void StartGame() = 0;
    virtual void NextGame() = 0;
    virtual void EndGame() = 0;
};

// The hungry animal. It comes in at the first problem, eats the larger side after a right answer,
// shakes its head after a wrong one, and goes out when the next problem brings another animal.
class FTCenterNode : public FeedingTimeNode {
public:
    static constexpr Vec2 kBalloonPlace{0, 438};
    static constexpr Vec2 kAnimalPlace{0, -128};

    void init();

    void SetData(Relation answer, const std::string& armatureFile);
    Ref<Armature> LoadArmature(const std::string& path);

    void Success() override;
    void Fail() override;
    void StartGame() override;
    void NextGame() override;
    void EndGame() override {}

    Armature* armature() const;

    std::string nextArmatureFile;  // written by the game before `NextGame`

private:
    Relation answer_ = Relation::Equal;
    std::string currentArmatureFile_;
    bool armatureChanged_ = true;
    std::map<std::string, SkeletonRegistration> loadedArmatureFiles_;
};

// One side: a heap of fruit or a number sum on the plank.
class FTCellNode : public FeedingTimeNode {
public:
    enum Side { None = -1, Left = 0, Right = 1 };

    // Where the fruits of a heap lie, from the cell's origin, for 1 to 10 fruits.
    static const std::vector<Vec2>& layoutFor(int count);
    // In the strip of number pictures; none for another character.
    static std::optional<Rect> glyphRect(char character);

    void init();

    void SetData(Side side, const FeedingTimeCellData& data);
    void EatAll();
    void EatIt();
    void FallDown();

    void Success() override {}
    void Fail() override {}
    void StartGame() override {}
    void NextGame() override {}
    void EndGame() override {}

    Node* objects() const { return appleNode_; }

private:
    void showFruits(int count);
    void showNumbers();
    void addSpeedLine(Vec2 target);

    Side side_ = None;
    FeedingTimeCellData data_;
    Node* appleNode_ = nullptr;
};

}  // namespace zavedorovu::feedingtime
