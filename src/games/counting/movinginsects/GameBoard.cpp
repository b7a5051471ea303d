/*
 * Builds the sum as four labels and a question mark, all hidden until the show methods uncover
 * them one by one. A new value in any of the three chains removes every child and builds them
 * afresh, so a label pointer holds only until the next update. The board also moves a chosen card
 * over its answer slot.
 */
#include "games/counting/movinginsects/GameBoard.h"

#include <array>

#include "engine/Actions.h"

namespace zavedorovu::movinginsects {
namespace {

constexpr float kFontSize = 180;
constexpr Color kChalk{216, 209, 183};
constexpr Vec2 kSumStart{100, GameBoard::defaultSize().height / 2 - 25};
constexpr float kSumWidth = 675;

constexpr Vec2 kQuestionMarkPosition{951, 240};
constexpr Vec2 kAnswerSlot{951, 236};
constexpr Seconds kPullTime = 0.3f;

}  // namespace

void GameBoard::init() {
    setContentSize(defaultSize());
    for (Chain<std::string>* text : {&LeftExpr, &Operator, &RightExpr}) {
        text->callback = [this](const std::string&) { refreshChildNodes(); };
    }
    refreshChildNodes();
}

void GameBoard::refreshChildNodes() {
    const MainDepot depot;
    removeAllChildren();
    add(Sprite::create(depot.asset("/GameBoard/moving_image_board.png")), {.at = middle()});
    leftExprLabel_ = addHiddenLabel(LeftExpr.value);
    operatorLabel_ = addHiddenLabel(Operator.value);
    rightExprLabel_ = addHiddenLabel(RightExpr.value);
    equalsLabel_ = addHiddenLabel("=");
    questionMark_ = add(Sprite::create(depot.asset("/GameBoard/question_mark.png")),
                        {.at = kQuestionMarkPosition, .visible = false});
    spreadLabels();
}

Label* GameBoard::addHiddenLabel(const std::string& text) {
    const TextStyle style{.font = MainDepot::defaultFont(), .size = kFontSize, .color = kChalk};
    return add(Label::create(text, style), {.anchor = Anchor::MiddleLeft, .visible = false});
}

// Shares the room that the labels leave among the three gaps. Widths of 100, 100, 100 and 75 leave
// 300 of 675, so each gap is 100 and the labels start at x 100, 300, 500 and 700. Labels wider
// than 675 together make the gap negative and overlap.
void GameBoard::spreadLabels() const {
    const std::array labels{leftExprLabel_, operatorLabel_, rightExprLabel_, equalsLabel_};
    float room = kSumWidth;
    for (const Label* label : labels) room -= label->width();
    const float gap = room / (labels.size() - 1);

    Vec2 place = kSumStart;
    for (Label* label : labels) {
        label->setPosition(place);
        place.x += label->width() + gap;
    }
}

Action GameBoard::actionForPullCardToAnswerSlot(const Card& card) const {
    const auto slot = card.positionOver(*this, kAnswerSlot);
    return slot ? moveTo(kPullTime, *slot) : Action();
}

void GameBoard::pullCardToAnswerSlot(Card& card) const {
    // The action is empty when the card has no place over the slot, and is then not run.
    if (const Action pull = actionForPullCardToAnswerSlot(card)) card.runMovement(pull);
}

}  // namespace zavedorovu::movinginsects
