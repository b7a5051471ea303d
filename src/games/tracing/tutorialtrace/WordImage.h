// The picture of a word in a soft frame, which plays its sound when touched. Kept beside the
// tutorial with its level table; no screen shows it yet.
#pragma once

#include "base/Chain.h"
#include "engine/Node.h"
#include "games/tracing/tutorialtrace/LevelData.h"
#include "locale/SoundEffect.h"

namespace zavedorovu::tutorialtrace {

class WordImage : public Node {
public:
    static constexpr Size kSize{1111, 820};

    void init();

    Chain<Problem> problem;
    SoundEffect soundEffect;

private:
    void refreshChildNodes();
};

}  // namespace zavedorovu::tutorialtrace
