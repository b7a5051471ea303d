// One of the three signs under the animal: larger on the left, equal in the middle and smaller on
// the right. The tapped one travels up to the animal and shows whether it was right; after a
// right answer the three turn into the comparison written out: left value, sign, right value.
#pragma once

#include <functional>
#include <map>

#include "engine/Label.h"
#include "games/shop/feedingtime/Pieces.h"

namespace zavedorovu::feedingtime {

class FTRelationNode : public FeedingTimeNode {
public:
    using Type = Relation;

    enum Nodes {
        BG = 0,
        BGNode,
        Correct,
        Lager,
        LagerAnswer,
        LagerDisabled,
        Smaller,
        SmallerAnswer,
        SmallerDisabled,
        Equal,
        EqualAnswer,
        EqualDisabled,
        Disabled,
        NormalShadow,
        MoveShadow,
    };

    static constexpr float kCentreHeight = 469;  // above the middle of the screen
    static constexpr Seconds kTravelTime = 0.2f;
    static constexpr Seconds kShowTime = 0.7f;
    static constexpr Seconds kFadeTime = 0.3f;

    void init();

    void SetData(Type kind, Type answer, int value);
    // The slot travels to the animal, shows the result and fades there, or comes back home.
    void GoCenter(bool correct, std::function<void()> done);

    void Success() override;
    void Fail() override;
    void StartGame() override { setVisible(true); }
    void NextGame() override {}
    void EndGame() override {}

    Node* part(Nodes key) const;
    Node* touchArea() const { return touchNode_; }
    Type kind() const { return kind_; }

    bool selected = false;
    std::function<void()> onSelect;

private:
    Node* addPart(Nodes key, const char* name, const char* picture, Node& parent, int z = 0);
    Node* resultNode() const;
    void showValue();

    Type kind_ = Type::Larger;
    Type answer_ = Type::Equal;
    int value_ = 0;
    std::map<Nodes, Node*> parts_;
    Label* string_ = nullptr;
    Node* touchNode_ = nullptr;
};

}  // namespace zavedorovu::feedingtime
