// The bonus after a traced word: its video, with the word written below in green chalk.
#pragma once

#include "games/tracing/BonusVideoNode.h"

class BigLabel;

namespace zavedorovu::wordtrace {

class BonusNode : public BonusVideoNode {
public:
    void init() { clear(); }
    void clear();
    void startBonusWork() { startPlay(); }

    Chain<std::string> text;

private:
    void clearInternals();
    void refreshTextNodes();

    BigLabel* textLabel = nullptr;
};

}  // namespace zavedorovu::wordtrace
