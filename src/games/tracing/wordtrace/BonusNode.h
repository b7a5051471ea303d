// The bonus after a traced word: its video, or for a word without one its picture, with the word
// written below in green chalk.
#pragma once

#include "games/tracing/BonusVideoNode.h"

class BigLabel;

namespace zavedorovu::wordtrace {

class BonusNode : public BonusVideoNode {
public:
    void init() { clear(); }
    void clear();
    void startBonusWork() { startPlay(); }

    void setVisible(bool visible) override;
    // The least height of the word's foot on the game: a window of the game's shape or wider
    // shows nothing below it, and the word's descenders would run over the board's frame.
    void keepCaptionAbove(float floor);

    Chain<std::string> text;
    // The name of the word's teaser, whose picture stands in for a video that the word lacks.
    Chain<std::string> picture;

protected:
    bool showsVideo() const override { return !VideoFilePath.value.empty(); }

private:
    void clearInternals();
    void refreshTextNodes();
    void refreshPicture();

    BigLabel* textLabel = nullptr;
    float captionFloor_ = kCaptionFoot.y;
    Node* picture_ = nullptr;
};

}  // namespace zavedorovu::wordtrace
