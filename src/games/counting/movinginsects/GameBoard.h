// The board that shows the sum piece by piece, with a slot for the answer at its end.
#pragma once

#include "engine/Label.h"
#include "games/counting/movinginsects/Card.h"

namespace zavedorovu::movinginsects {

class GameBoard : public Node {
public:
    static constexpr Size defaultSize() { return {1116, 453}; }

    void init();

    void showLeftExpr() const { leftExprLabel_->setVisible(true); }
    void showOperator() const { operatorLabel_->setVisible(true); }
    void showRightExpr() const { rightExprLabel_->setVisible(true); }
    void showEquals() const { equalsLabel_->setVisible(true); }
    void showQuestionMark() const { questionMark_->setVisible(true); }

    // Does nothing for a card without a parent.
    Action actionForPullCardToAnswerSlot(const Card& card) const;
    void pullCardToAnswerSlot(Card& card) const;

    // An update of any of these hides the whole sum again.
    Chain<std::string> LeftExpr;
    Chain<std::string> Operator;
    Chain<std::string> RightExpr;

private:
    void refreshChildNodes();
    Label* addHiddenLabel(const std::string& text);
    void spreadLabels() const;

    Label* leftExprLabel_ = nullptr;
    Label* operatorLabel_ = nullptr;
    Label* rightExprLabel_ = nullptr;
    Label* equalsLabel_ = nullptr;
    Sprite* questionMark_ = nullptr;
};

}  // namespace zavedorovu::movinginsects
