// The sentence bridge's row of bridges, each with its sentence in pieces and slots, and the car
// that waits at the start of the current bridge and drives on when it is done.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "games/sentences/sentencebridge/Keyboard.h"
#include "games/sentences/sentencebridge/LevelData.h"
#include "games/sentences/sentencebridge/Pieces.h"

namespace SentenceBridge {

class NodeSentence : public Node {
public:
    void createSentence(int blankIndex, std::string text, int row);
    float getSentenceWidth() const;
    // Whether a block of `letter` is over this slot, and of its kind: letters go to letter slots.
    bool isTouchedProblemSentence(const std::string& letter, const Touch& touch) const;
    void showSelectedEffect();
    void hideSelectedEffect();
    Vec2 getSlotWorldPos() const;
    void hideSentenceSpriteBG(Seconds duration);
    void removeObjects();

    const std::string& text() const { return text_; }
    int blankIndex() const { return blankIndex_; }
    bool isEtc() const { return isEtc_; }
    int row() const { return row_; }
    Sprite* slotSprite() const { return slotSprite_; }

private:
    std::string text_;
    int blankIndex_ = -1;
    bool isEtc_ = false;
    int row_ = kOnlyLine;
    Label* label_ = nullptr;
    Sprite* backgroundSprite_ = nullptr;
    Sprite* slotSprite_ = nullptr;
    Sprite* selectedEffectSprite_ = nullptr;
    bool selected_ = false;
};

class NodeBridge : public Node {
public:
    void createBridge(const SentenceBridgeProblemStruct& problem, float width, bool isLast);
    void makeSentence();
    int findTouchedProblemSentenceIdx(const std::string& letter, const Touch& touch) const;
    void blockTouchMoved(const std::string& letter, const Touch& touch);
    // Records the drop and sounds it; answers the slot that takes the block, or -1.
    int blockTouchEnded(const std::string& letter, const Touch& touch, const std::string& workPath);
    // Puts out the light of every slot, as when the block goes back home without a drop.
    void hideSelectedEffects();
    void showAnswer(NodeBlock& block, int index, std::function<void()> callback);
    bool areAllProblemsSolved() const { return problem_.blankPositions.empty(); }
    void debugSolveAll();
    void removeObjects();

    const std::vector<NodeSentence*>& sentences() const { return sentences_; }
    Size bridgeSize() const { return bridgeSize_; }

private:
    Sprite* bodySprite_ = nullptr;
    Size bridgeSize_;
    std::vector<NodeSentence*> sentences_;
    SentenceBridgeProblemStruct problem_;  // its blanks shrink as they are solved
};

class NodeCar : public Node {
public:
    void createCar(float x);
    void carMoveTo(Seconds duration, float targetX, bool gone);
    void makeSweat();
    void makeHeart();
    void clearSweat();
    void clearHeart();
    void removeObjects();

    Sprite* carSprite() const { return carSprite_; }

private:
    Sprite* carSprite_ = nullptr;
    Size carSize_;
    std::vector<Sprite*> sweatSprites_;
    std::vector<Sprite*> heartSprites_;
};

class NodeBridgeMain : public Node {
public:
    void createBridgeList(const std::vector<SentenceBridgeProblemStruct>& problems, Size size);
    void blockTouchMoved(const std::string& letter, const Touch& touch);
    int blockTouchEnded(const std::string& letter, const Touch& touch, const std::string& workPath);
    void hideSelectedEffects();
    void showAnswer(NodeBlock& block, int index, std::function<void()> callback);
    bool areAllProblemsSolved() const;
    void moveCarToNext(int index, Seconds duration, bool gone);
    void moveToNextProblem(int index, std::function<void()> callback);
    void debugSolveAll();
    void removeObjects();

    NodeBridge& currentBridge() const { return *bridges_.at(currentIndex_); }
    NodeCar* car() const { return car_; }

private:
    std::vector<NodeBridge*> bridges_;
    NodeCar* car_ = nullptr;
    std::vector<SentenceBridgeProblemStruct> problems_;
    int currentIndex_ = 0;
};

}  // namespace SentenceBridge
