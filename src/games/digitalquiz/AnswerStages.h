// The stages on which the child answers: hear a sound and tap the text or the picture, hear a
// number, read a number sentence, or count dots, and tap the number.
#pragma once

#include "games/digitalquiz/Stage.h"

class RichText;

namespace zavedorovu::digitalquiz {

class SoundToTextStage : public Stage {
public:
    SoundButton* soundButton = nullptr;

protected:
    void refreshChildNodes() override;
};

class SoundToImageStage : public Stage {
public:
    SoundButton* soundButton = nullptr;

protected:
    void refreshChildNodes() override;
};

class SoundToNumberStage : public Stage {
public:
    SoundButton* soundButton = nullptr;

protected:
    void refreshChildNodes() override;
};

class TextToNumberStage : public Stage {
public:
    // The number sentence, one run of text for each stretch of gap or not; null until the first
    // rebuild.
    RichText* questionView = nullptr;

protected:
    void refreshChildNodes() override;
};

class DotsToNumberStage : public Stage {
public:
    SoundButton* soundButton = nullptr;

protected:
    void refreshChildNodes() override;
};

}  // namespace zavedorovu::digitalquiz
