// One card of the shape matching game: on its paper a picture of a shape, a thing of that shape,
// a count of its sides or faces, or its name. It shines while it is joined to its partner.
#pragma once

#include <string>

#include "toolkit/Fonts.h"
#include "toolkit/matching/MatchingCard.h"

class ShapeMatchingCard : public matching::MatchingCard {
public:
    static constexpr char kBackground[] = "ShapeMatching/Images/matching_shape_cardbg.png";
    static constexpr float kBackgroundScale = 1.2f;
    static constexpr auto kFont = kBoldFont;
    static constexpr Color kTextColor{105, 65, 27, 255};
    // On a card at rest, as large as the least size of text.
    static constexpr float kNameSize = 100;
    static constexpr float kCountWordSize = 100;
    static constexpr char kNameLabel[] = "shape";
    // Between the drawn edge of the card and a name: the coloured rim, some 25 wide, and as much
    // air again, so that no name runs into the rim.
    static constexpr float kNameMargin = 45;

    void init();

    // `face` as the rules give it; `text` is the shape's name, for a name face. The turn, in
    // degrees, and the scale are a picture's.
    void setImage(int side, int pairIndex, const std::string& face, const std::string& text,
                  int rotation, float scale);

    // The paper is drawn larger than the card's content.
    Size drawnSize() const override { return contentSize() * kBackgroundScale; }
    // The same, before a card is made.
    static Size paperSize();

    int pairIndex() const { return pairNumber(); }
    bool isSolved() const { return isMatched(); }
    const std::string& speech() const { return speech_; }
    void setSpeech(std::string speech) { speech_ = std::move(speech); }

    // Null unless the card shows a name.
    Node* nameLabel() const { return child(kNameLabel); }
    // How wide a name may be to stand on the paper, in the card's own measure.
    float nameRoom() const;
    void setShapeScale(float scale);
    // Sets the name so that no line is wider than `room`: a word too long for it is broken on two
    // lines, with a hyphen, where both halves fit; only a name that cannot be broken so is shown
    // smaller.
    void fitName(float room);

private:
    Ref<Node> createFace(const std::string& face, const std::string& text, int rotation,
                         float scale, float& lift);

    std::string speech_;
};
