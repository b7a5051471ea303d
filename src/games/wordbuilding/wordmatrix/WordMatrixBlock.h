// The blocks that carry the word matrix's words. A head block names a row or a column of the board
// and says its word when touched; a moving block carries a row's word and a column's, and is
// dragged from its move line into the cell where they meet. A filled cell is a moving block that
// does not move.
#pragma once

#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "locale/SoundEffect.h"

class WordMatrixScene;

struct TEXT_INFO_ {
    std::string text;
    Color color;
};

// The look of a moving block: 0 to 4, or 5 for a filled cell.
using eMoveBlockType_ = int;
inline constexpr eMoveBlockType_ kSlotBlockType = 5;

class WordMatrixBlock : public Sprite {
public:
    static Ref<WordMatrixBlock> create(const std::string& image,
                                       const std::vector<TEXT_INFO_>& texts, bool swallow,
                                       WordMatrixScene* scene);

    bool init(const std::string& image, const std::vector<TEXT_INFO_>& texts,
              WordMatrixScene* scene);

    void setLabel(const std::vector<TEXT_INFO_>& texts);
    bool setSound(const std::string& name);
    void onOffEffectImg(bool on);
    Rect rect() const;
    bool containsTouchLocation(const Touch& touch) const;

    const std::string& word() const { return word_; }
    Color wordColor() const { return wordColor_; }
    bool isBusy() const { return busy_; }

protected:
    void onEnter() override;
    void onExit() override;
    virtual void listenToTouches();
    virtual bool onTouchBegan(const Touch& touch);
    void addBlockImage(const std::string& image);
    bool isTouchOnBox(const Touch& touch) const;

    WordMatrixScene* scene_ = nullptr;
    std::string word_;
    Color wordColor_;
    Sprite* selectedImage_ = nullptr;
    Label* label_ = nullptr;
    Label* secondLabel_ = nullptr;
    bool busy_ = false;
    std::size_t nextSound_ = 0;
    std::vector<SoundEffect> sounds_;
    SoundEffect currentSound_;
    std::string speechText_;
    std::vector<std::string> unfoundNames_;
    std::vector<float> durations_;
    bool swallowTouches_ = true;
    Listening listening_;
};

class WordMatrixAnswerBlock : public WordMatrixBlock {
public:
    static Ref<WordMatrixAnswerBlock> create(eMoveBlockType_ kind,
                                             const std::vector<TEXT_INFO_>& texts, bool swallow,
                                             WordMatrixScene* scene);

    bool init(eMoveBlockType_ kind, const std::vector<TEXT_INFO_>& texts, WordMatrixScene* scene);
    void playWordSound();
    void setPrevPos() { homePosition_ = position(); }
    Vec2 homePosition() const { return homePosition_; }
    void checkEndTouch();
    void autoMove();

    bool isLocked() const { return locked_; }
    bool isMovable() const { return movable_; }

protected:
    void listenToTouches() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded();
    void onTouchCancelled();

private:
    void attachDrag();
    void pick();

    Sprite* middleImage_ = nullptr;
    Sprite* shadowImage_ = nullptr;
    Vec2 homePosition_;
    SoundEffect wrongMoveSound_;
    bool touched_ = false;
    bool movable_ = true;
    bool locked_ = false;
};
