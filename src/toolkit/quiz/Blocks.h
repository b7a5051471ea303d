// The pieces of the problems that are solved by dragging. A block is for its whole life either a
// slot, a dotted outline that expects one value, or a card, which carries one and follows a finger.
// Blocks judge nothing: their `SlotBoard` does.
#pragma once

#include <functional>
#include <string>

#include "toolkit/Fonts.h"
#include "toolkit/quiz/Assets.h"

namespace quiz {

inline constexpr Color kCardInk{56, 56, 56};

class Block : public Node {
public:
    void initAsSlot(std::string solution);

    // Empty for a slot.
    const std::string& getValue() const { return value_; }
    // Empty for a card.
    const std::string& getSolutionValue() const { return solutionValue_; }

    // The lifted or the resting look.
    void setPicked(bool picked);
    // A card that has snapped lies flat, without its shadow.
    void setSnapped(bool snapped);
    // A slot's outline is hidden while its card lies in it: the outline's dots, which grow to whole
    // dots or lie on its edges, would peek out round the card as if it lay askew.
    void setFilled(bool filled);
    // Back to where it was last picked up.
    void returnToOrigin() { setPosition(originPosition_); }

    std::function<void()> onPicked;
    std::function<void()> onDropped;
    // A slot's card, or a card's slot.
    Block* partner = nullptr;

protected:
    Block(Size size, Vec2 anchor) { apply({.anchor = anchor, .size = size}); }

    // A slot's dotted outline, added at its lower left corner: as large as the slot, grown to
    // whole dots.
    virtual Ref<Node> createOutline() const;

    // Makes the block a card, and answers its face.
    Node* initAsCard(std::string value, const Ref<Sprite>& shadow, const Ref<Sprite>& body);
    // The same with the word card, stretched to the block's size.
    Node* initAsWordCard(std::string value, const Assets& assets);
    void makeDraggable();

private:
    std::string value_;
    std::string solutionValue_;
    Vec2 originPosition_;
    Node* body_ = nullptr;
    Node* shadow_ = nullptr;
    Node* outline_ = nullptr;
    bool snapped_ = false;
};

// A gap in a sentence, or a word for one. It is anchored at its top-left corner.
class WordBlock : public Block {
public:
    // The size that all blocks of a sentence share, when they need this width.
    static Size wordBlockSize(float width);

    explicit WordBlock(Size size) : Block(size, Anchor::TopLeft) {}

    void initBlank(std::string answer) { initAsSlot(std::move(answer)); }
    void initWord(const Assets& assets, const std::string& word);
};

// A sentence to put in order, or its place. Its letters stand in the middle of the card's face.
class TextBlock : public Block {
public:
    static constexpr Size wordBlockSize{1500, 154};
    // The card's darker rim below its face.
    static constexpr float kLowerEdge = 12;
    // A card no lower keeps its sentence's letters a little apart from the rims of its face.
    static float leastHeight();
    // As wide as the card must be to show the sentence at its size, no narrower than usual.
    static float widthFor(const std::string& text);

    TextBlock() : Block(wordBlockSize, Anchor::Middle) {}

    void initAsBlock(const Assets& assets, const std::string& text);

private:
    // Within the slot, so that a slot of any height keeps apart from the next.
    Ref<Node> createOutline() const override;
};

// A picture to put in order, or its place.
class ImageBlock : public Block {
public:
    static constexpr Size wordBlockSize{479, 345};

    ImageBlock() : Block(wordBlockSize, Anchor::Middle) {}

    // Without its picture the card cannot be moved.
    void initAsBlock(const Assets& assets, const std::string& name);
};

// A word as it is written in a sentence with gaps, and on a card.
Ref<Node> createWordLabel(const std::string& word);

}  // namespace quiz
