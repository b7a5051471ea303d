// One wagon of the number train: the engine in front, cars that each carry one number piece, and
// perhaps an animal on it with a speech bubble that holds the instruction and a button that
// speaks it.
#pragma once

#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "engine/Sprite.h"

class AnswerPiece;

class TrainCar : public Node {
public:
    enum class carType { Front, Middle, Last, Single };
    enum class animalType { None, Mouse, Elephant };

    void init();
    void setType(carType type);
    // The two flags keep the animal as it is drawn and the bubble where the table puts it.
    void setAnimal(animalType animal, bool asDrawn = true, bool flipped = false);

    void soundButtonSpeech();
    void showBubble();
    void hideBubble();
    void animSuccess();
    void animShake();

    carType type() const { return type_; }
    animalType animal() const { return animal_; }
    bool takesPiece() const { return takesPiece_; }
    bool isSpeaking() const { return isSpeaking_; }
    Vec2 slotPoint() const { return slotPoint_; }
    AnswerPiece* heldPiece() const { return heldPiece_; }
    void setHeldPiece(AnswerPiece* piece) { heldPiece_ = piece; }
    Sprite* body() const { return body_; }
    Node* bubble() const { return bubble_; }
    Sprite* soundButton() const { return soundButtonNormal_; }

private:
    bool onTouchBegan(const Touch& touch);

    carType type_ = carType::Front;
    animalType animal_ = animalType::None;
    int spokenPrompt_ = 0;
    Vec2 slotPoint_;
    bool takesPiece_ = false;
    bool isSpeaking_ = false;
    AnswerPiece* heldPiece_ = nullptr;
    Sprite* animalSprite_ = nullptr;
    Sprite* body_ = nullptr;
    Sprite* soundButtonActive_ = nullptr;
    Sprite* soundButtonNormal_ = nullptr;
    NineSlice* bubble_ = nullptr;
    Label* label_ = nullptr;
    bool isEnglish_ = false;
};
