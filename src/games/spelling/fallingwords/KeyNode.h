// One key of the keyboard. A press counts at the moment that the finger goes down.
#pragma once

#include <functional>
#include <string>

#include "base/Chain.h"
#include "engine/ui/Button.h"

namespace zavedorovu::doravira {

class KeyNode : public Node {
public:
    static constexpr Size defaultSize() { return {196, 196}; }

    void init();

    // Vowels stand out in another colour.
    bool special() const;
    // Shows the key up, as when the play ends under a finger that is never lifted on it.
    void release();

    Chain<std::string> TitleText;
    Chain<bool> Enabled{true};
    Chain<bool> TouchEnabled{true};  // stops presses without changing the look
    std::function<void(KeyNode&)> OnKeyPressed;

private:
    void clearInternals();
    void refreshChildNodes();
    void updateTitleColor();
    void handleTouch(TouchPhase phase);

    ui::Button* button_ = nullptr;
};

}  // namespace zavedorovu::doravira
