// A panel that asks "How many?" above a grid of number keys. It knows nothing of the question: its
// owner switches it on and off, clears it and is told the answer. It is anchored at its middle
// right.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "toolkit/Fonts.h"

namespace AnswerPadSpace {

inline constexpr char touchEffect[] = "Counting/paneltouch.m4a";
inline constexpr auto arialFont = kSystemFont;   // the question
inline constexpr auto defaultFont = kBoldFont;   // typed digits
inline constexpr auto formalFont = kFormalFont;  // a chosen number

}  // namespace AnswerPadSpace

class AnswerPadBase : public Node {
public:
    virtual void clearAnswer() = 0;

    std::function<void(int answer)> onAnswer;
    // Off, the keys take no touch: a key that is held lets go and looks as it did.
    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool enabled);

protected:
    static constexpr Color kChalk{242, 245, 240};
    static constexpr float kGridBottom = 129;

    // Adds the background, the question at that distance from the top, and an empty grid.
    void addPanel(float questionInset, Size gridSize);
    // `picture` names the key's two pictures, up to their "_normal.png" and "_touch.png".
    ui::Button* addKey(const std::string& title, std::string_view picture, Vec2 centre,
                       std::function<void()> onTap);
    // A button of the pad's own besides the keys, which is switched on and off with them.
    void addControl(ui::Button& button);
    void submit(const std::string& digits) const;

    Node* keyGrid_ = nullptr;

private:
    bool touchEnabled_ = false;
    std::vector<ui::Button*> keys_;
    std::vector<ui::Button*> controls_;
};
