// The quiz's controls: an answer written on a button, an answer picture on a button, the speaker
// that plays a problem's sound again, the back button in the corner and the dot that the counting
// problems show. Each is a node that holds its engine button and has that button's size.
#pragma once

#include <functional>
#include <string>

#include "base/Chain.h"
#include "engine/ui/Button.h"
#include "games/digitalquiz/Rules.h"
#include "locale/SoundEffect.h"

class BigLabel;

namespace zavedorovu::digitalquiz {

class AnswerTextButton : public Node {
public:
    using SizeKind = AnswerSize;

    void init(SizeKind kind = SizeKind::Large);

    void handleButtonDown();
    void handleButtonUp();

    SizeKind sizeKind = SizeKind::Large;
    ui::Button* innerButton = nullptr;
    BigLabel* textLabel = nullptr;
    Chain<std::string> text;
    Chain<bool> enabled;
    std::function<void(const std::string&)> onAnswer;

private:
    void clearInternals();
    void refreshChildNodes();
    // A new text changes only the face, not the button beneath it.
    void refreshText();
};

class LargeImageButton : public Node {
public:
    void init();

    void handleButtonDown();
    void handleButtonUp();

    ui::Button* innerButton = nullptr;
    Sprite* imageSprite = nullptr;  // null when the picture cannot be shown
    Chain<std::string> imageName;   // a file of the quiz's pictures, and the answer it gives
    Chain<bool> enabled;
    std::function<void(const std::string&)> onAnswer;

private:
    void clearInternals();
    void refreshChildNodes();
    // A new picture changes only the face, not the button beneath it.
    void refreshPicture();
};

class SoundButton : public Node {
public:
    enum class SizeKind { Small, Large };

    void init(SizeKind kind = SizeKind::Large);
    ~SoundButton() override;

    // From the start, also while it plays.
    void play();
    void stop();

    ui::Button* innerButton = nullptr;
    SizeKind sizeKind = SizeKind::Large;
    SoundEffect effect;
    Chain<bool> enabled;
    std::function<void()> onPlay;  // after a tap has started the sound

private:
    void clearInternals();
    void refreshChildNodes();
};

class HiddenBackButton : public Node {
public:
    void init();

    std::function<void()> onTrigger;

private:
    void refreshChildNodes();
};

class RedDot : public Node {
public:
    void init();

private:
    void refreshChildNodes();
};

}  // namespace zavedorovu::digitalquiz
