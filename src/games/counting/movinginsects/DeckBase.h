// The place where the cards wait to be dealt.
#pragma once

#include "games/counting/movinginsects/Card.h"

namespace zavedorovu::movinginsects {

class DeckBase : public Node {
public:
    void init() { setContentSize(Card::defaultSize()); }

    void catchCard(Card& card) const {
        if (const auto place = card.positionOver(*this, middle())) card.setPosition(*place);
    }
};

}  // namespace zavedorovu::movinginsects
