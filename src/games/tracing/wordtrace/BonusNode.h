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
    Node* picture_ = nullptr;
};

}  // namespace zavedorovu::wordtrace
