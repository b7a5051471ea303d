// The yellow ball that stands in a filled slot. A touch makes it say its letter.
#pragma once

#include "games/spelling/spelling/DummyBall.h"
#include "locale/SoundEffect.h"

namespace zavedorovu::spelling {

class CorrectBall : public Node {
public:
    static constexpr Size defaultSize(BallSize size) {
        return size == BallSize::Small ? Size(180, 180) : Size(258, 258);
    }

    void init(BallSize size);

    Chain<std::string> Letter;

private:
    void clearInternals();
    void refreshComponents();
    void refreshChildNodes();

    BallSize size_ = BallSize::Large;
    SoundEffect LetterSound;
};

}  // namespace zavedorovu::spelling
