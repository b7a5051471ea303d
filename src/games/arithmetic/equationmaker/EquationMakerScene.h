// The equation maker: an addition, subtraction or repeated addition is laid out as rows of cards
// above a wooden panel, some of them open slots. The child drags cards from the panel into the
// slots; a slot takes only the card of its own value and row. When every slot is filled the
// equation is read aloud as its cards bounce, or balloons carry the multiplication up, and the
// next problem follows.
#pragma once

#include <memory>
#include <vector>

#include "engine/Sprite.h"
#include "games/arithmetic/equationmaker/EquationMakerObject.h"
#include "games/arithmetic/equationmaker/EquationMakerProblemBank.h"
#include "toolkit/AnswerLog.h"
#include "toolkit/ProblemBank.h"
#include "toolkit/ProgressIndicator.h"
#include "toolkit/touch/Draggable.h"

class EquationMakerScene : public Layer, public ProblemBankGame {
public:
    static constexpr Size kBoardSize{2048, 1440};
    static constexpr int kResultTag = 150;
    static constexpr int kFirstCardTag = 100;

    enum TouchState { kBlocked, kAccepting, kFinished };

    struct sSlot {
        Rect rect;  // centred on the slot
        Sprite* background = nullptr;
        int value = 0;
        int rowType = 0;
        int tag = 0;  // of the card in it
        bool filled = false;
        bool lineHide = false;
        Vec2 centre() const { return rect.middle(); }
    };

    static float getStartPoint(int count, float centre, float pitch, bool up = false);
    static float getObjectWidth(int levelType);
    static float getObjectHeight(int levelType);
    static std::string getSoundName(int kind);

    void init();

    void prepareNewGameWithLevel(Json::Value parameters) override;
    void handleQuit() override;

    // For players and tests.
    Node* board() const { return board_; }
    const std::vector<sSlot>& slots() const { return slots_; }
    const std::vector<EquationMakerObject*>& panelCards() const { return panelCards_; }
    int touchState() const { return touchState_; }
    int problemIndex() const { return problemIndex_; }
    int problemCount() const { return problemCount_; }
    float panelHeight() const { return panelHeight_; }
    const std::vector<int>& spokenValues() const { return spokenValues_; }

protected:
    void onExit() override;

private:
    // The set-up of a play and of each problem.
    void setProblemInit();
    void setProblem();
    float fishRowShift(float x) const;
    float barePictureScale(const std::string& file) const;
    float frameWidth() const;  // of the window
    void createSlotCards(int index, Vec2 at, int tagIndex, const std::string& file);
    void createPanelObject(const Json::Value& problem);
    void setGameStart();
    void removeAllObject();

    // The counting pictures of a picture sum, centred at height `y`; answers the y below them.
    static std::vector<int> pictureValuesOf(const Json::Value& problem);
    float pictureSumScale() const;
    float createNoneSlotObject(const std::vector<int>& values, const std::string& file,
                               const std::string& fileOther, float y, float height);
    void createNoneSlotPlus(int a, int b, const std::string& file, const std::string& fileOther,
                            float y);
    void createNoneSlotMinus(int a, int b, const std::string& file, float y);

    // Dragging.
    void makeDraggable(EquationMakerObject& card);
    void lift(EquationMakerObject& card);
    int slotTaking(const EquationMakerObject& card, Vec2 point) const;
    void markMiss(const EquationMakerObject& card, Vec2 point);
    void dropInto(EquationMakerObject& card, int slot);
    void release(EquationMakerObject& card);
    std::vector<Rect> slotAreas() const;
    void sendHome(EquationMakerObject& card);
    void record(const EquationMakerObject& card, bool isRight) const;
    void checkSolved();

    // The solved equation.
    void setClearAnimationFlow();
    void playClearAnimationObjectSound();
    Node* createBaloonResult(int v, int n);
    void setClearAnimationFlowEnd();
    void setClearAnimationFlowEndDelay();

    AnswerLog answerLog_{.game = "EquationMaker"};
    Json::Value answers_{Json::arrayValue};
    int touchState_ = kBlocked;
    std::vector<int> spokenValues_;
    std::vector<sSlot> slots_;
    std::vector<EquationMakerObject*> panelCards_;
    std::vector<Node*> placedNodes_;
    int levelType_ = 0;
    int problemIndex_ = 0;
    int spokenIndex_ = 0;
    int filledCount_ = 0;
    int answerCardCount_ = 0;
    int problemCount_ = 0;
    int firstAnswerSlot_ = 0;
    float barePictureScale_ = 1;
    float pictureScale_ = 1;  // of the counting pictures above a picture sum
    float rowScale_ = 1;      // of the equation's row where the window is narrow
    float panelHeight_ = 486;
    bool missFlag_ = false;
    Size objectSize_;
    std::shared_ptr<DragTurn> dragTurn_ = std::make_shared<DragTurn>();
    Node* board_ = nullptr;
    ProgressIndicator* progress_ = nullptr;
};
