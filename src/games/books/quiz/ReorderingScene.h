// The "reordering" problem: pictures or sentences of the story are put into their order.
#pragma once

#include "games/books/quiz/ProblemLayer.h"

namespace ComprehensionTest::Reordering {

class ReorderingScene : public ProblemLayer {
public:
    static Ref<ReorderingScene> createLayer(ComprehensionScene* host) {
        return createFor<ReorderingScene>(host);
    }

    ReorderingScene() : ProblemLayer("reordering") {}

private:
    void onEnter() override;
};

}  // namespace ComprehensionTest::Reordering
