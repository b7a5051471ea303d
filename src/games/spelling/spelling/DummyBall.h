// The look of a letter ball: a crystal ball with its letter on it. It takes its picture's size.
#pragma once

#include <string>

#include "base/Chain.h"
#include "engine/Node.h"
#include "games/spelling/spelling/Rules.h"

namespace zavedorovu::spelling {

// In a slot; held by a finger; at rest on the platform.
enum class BallKind { Correct, ActiveAnswer, PassiveAnswer };

class DummyBall : public Node {
public:
    // Adds a look to the middle of `ball`, which shows `letter` from now on.
    static DummyBall* addTo(Node& ball, BallSize size, BallKind kind, Chain<std::string>& letter);

    void init(BallSize size, BallKind kind);

    Chain<std::string> Letter;

private:
    void clearInternals();
    void refreshChildNodes();

    BallSize size_ = BallSize::Large;
    BallKind kind_ = BallKind::Correct;
};

}  // namespace zavedorovu::spelling
