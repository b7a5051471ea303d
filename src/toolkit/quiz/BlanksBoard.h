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
    Size calculateMaxWordSize() const;
    Ref<Node> createPage(float maxWidth);
    // Also one of the slots.
    Ref<WordBlock> createGap(const std::string& answer);
    Ref<WordBlock> createWordBlock(const std::string& word) const;
    Size wordBlockSize() const;

    GapSentence sentence_;
    Size maxWordSize_;
};

}  // namespace quiz
