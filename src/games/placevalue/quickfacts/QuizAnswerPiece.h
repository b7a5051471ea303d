// A gem of quick facts that carries one answer choice. A tap on an active gem chooses it; a wrong
// one cracks and breaks into six fragments, a right one fades away.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"

class QuizAnswerPiece : public Node {
public:
    void init();
    // The gem of combo level `level`.
    void setTexture(int level);
    void setNumber(const std::string& text);
    void PlayActionBreak();
    void PlayActionRight(int comboCount);

    int pieceIndex = 0;
    std::string numberText;
    bool touchEnabled = false;
    bool finished = false;
    std::function<void()> onSelect;

private:
    Sprite* gemSprite = nullptr;
    Label* numberLabel = nullptr;
    Sprite* shadowSprite = nullptr;
    ProgressTimer* crackTimer = nullptr;
    std::array<Sprite*, 6> fragmentSprites{};
};
