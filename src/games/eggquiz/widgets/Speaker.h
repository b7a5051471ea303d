// The loudspeaker of a problem. It says its items one after the other through the speech
// synthesiser, and is lit for as long as they last.
#pragma once

#include <functional>
#include <string>

#include "engine/Node.h"

namespace EggQuiz {

enum class SpeakerSize { Small, Large };

class Speaker : public Node {
public:
    void init(SpeakerSize size);

    // The texts to say, separated by commas.
    void setFileName(std::string items) { fileName_ = std::move(items); }
    // Starts from the first item after `delay`, as a tap does at once.
    void setPressed(Seconds delay);
    // For good; what is being said goes on.
    void setPressDisabled() { pressDisabled_ = true; }
    // Says no further item, and leaves the icon as it is.
    void stopPlaying();
    bool isLit() const { return activeSprite_->isVisible(); }

    // Runs when the light goes out.
    std::function<void()> onFinished;

private:
    void setLit(bool lit);
    void finish();

    Node* normalSprite_ = nullptr;
    Node* activeSprite_ = nullptr;
    std::string fileName_;
    bool pressDisabled_ = false;
};

}  // namespace EggQuiz
