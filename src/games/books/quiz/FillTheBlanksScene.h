// The "fill the blanks" problem: an illustration, a sentence with gaps and a tray of word cards.
#pragma once

#include "games/books/quiz/ProblemLayer.h"

namespace ComprehensionTest::FillTheBlanks {

class FillTheBlanksScene : public ProblemLayer {
public:
    static Ref<FillTheBlanksScene> createLayer(ComprehensionScene* host) {
        return createFor<FillTheBlanksScene>(host);
    }

    FillTheBlanksScene() : ProblemLayer("filltheblanks") {}

private:
    void onEnter() override;
    void onSolve() override;
    void drawSpeaker(const std::string& soundFile);
    void drawIllustration(const std::string& imageFile);

    Node* contentNode_ = nullptr;
};

}  // namespace ComprehensionTest::FillTheBlanks
