// A sentence with gaps, and the word cards for them scattered over the tray.
#pragma once

#include "toolkit/quiz/GapSentence.h"
#include "toolkit/quiz/SlotBoard.h"

namespace quiz {

class BlanksBoard : public SlotBoard {
public:
    // For `Assets::addTray`.
    static constexpr float kTrayDepth = 300;

    // The sentence must be without fault. It is wrapped at `pageWidth` around `pageCentre`, in
    // lines as even as their number lets them be, and set smaller, cards and all, when it is too
    // tall.
    BlanksBoard(Assets assets, GapSentence sentence, Vec2 pageCentre, float pageWidth);

private:
    struct Flow {
        std::vector<Vec2> corners;  // of the pieces
        int lines = 0;
    };

    Size calculateMaxWordSize() const;
    Flow flow(const std::vector<Ref<Node>>& pieces, float maxWidth) const;
    Ref<Node> createPage(float maxWidth);
    Ref<WordBlock> createWordBlock(const std::string& word) const;
    Size wordBlockSize() const;

    GapSentence sentence_;
    Size maxWordSize_;
};

}  // namespace quiz
