// The wooden screen above the keyboard. It shows what has been typed and, for a moment and in
// another colour, a text that was wrong. An empty text only clears its own label.
#pragma once

#include <string>

#include "base/Chain.h"
#include "engine/Label.h"

namespace zavedorovu::doravira {

class ActiveTextNode : public Node {
public:
    void init();

    void showActiveText() { ActiveTextLabel->setVisible(true); }
    void hideActiveText() { ActiveTextLabel->setVisible(false); }
    // It hides again by itself.
    void showBadText();
    void hideBadText();

    Chain<std::string> ActiveText;
    Chain<std::string> BadText;

private:
    void clearInternals();
    void refreshChildNodes();
    Label* addLabel(const std::string& text, Color color);

    Label* ActiveTextLabel = nullptr;
    Label* BadTextLabel = nullptr;
};

}  // namespace zavedorovu::doravira
