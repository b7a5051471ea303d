// A card with letters to trace on its front. Once they are traced it turns over, and its back shows
// a picture and a word, which is spoken.
#pragma once

#include <functional>

#include "engine/Label.h"
#include "games/tracing/lettertracingcard/LevelData.h"
#include "tracing/TraceField.h"

namespace zavedorovu::lettertracingcard {

class Card : public Node {
public:
    // Builds the card, once. More than one letter takes a large card.
    void drawCardWithProblem(const Problem& problem);
    void FlipToBack();

    bool flipped = false;  // from the end of the turn on
    std::function<void()> onTraceTouchEnded;
    std::function<void()> onFlipFinished;
    tracefield::TraceField* traceField = nullptr;

private:
    struct Format;

    void addFront(const Format& format);
    void addTraceField(const std::string& traceText);
    void addBack(const Format& format, const std::string& imageName);
    void addWord(const std::string& wordText);
    void setTurn(float degrees);
    void finishTurn();

    Node* frontImage = nullptr;
    Node* backImage = nullptr;
    Label* wordLabel = nullptr;
    std::string speechText;
};

}  // namespace zavedorovu::lettertracingcard
