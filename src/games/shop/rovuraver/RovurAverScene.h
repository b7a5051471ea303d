// The mango shop: sums and differences with mangoes packed ten to a box. The child may move
// mangoes between open boxes, where ten close a box, open a closed box with a tap, and fill the
// tray with what is taken away; the answer is given by dragging digit cards into the blanks.
#pragma once

#include <vector>

#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "games/shop/rovuraver/LevelData.h"
#include "games/shop/rovuraver/Pieces.h"
#include "toolkit/ProgressIndicator.h"

namespace RovurAver {

class RovurAverScene : public Layer {
public:
    static constexpr int kTutorialLevel = 5;
    static constexpr float kReach = 180;        // of a blank for a card
    static constexpr float kFarFromHome = 100;  // a card let go farther is a wrong answer
    static constexpr float kGuideReach = 400;   // of a ten placeholder for a closed box

    static Ref<Scene> createScene(int level);

    void init();
    void setLevel(int level) { level_ = level; }

    void initData(int* worksheet);
    void onStart();
    void setProblem();
    void setBoxes();
    bool addMango(Box* box);
    void addMangos(Box* box, int count, bool closeWhenTen);
    void setNumberExpression();
    void setNumberCards();
    bool isSolved() const;
    void onSolve();
    void animateMove(Node* node, Seconds duration, Vec2 position, std::function<void()> callback);
    void setPreventTouches(bool prevent);
    void createShiningParticle();
    void startParticle(Vec2 worldPosition);
    void stopParticle();

    void bindingMangoEvent(Mango* mango);
    void bindingBoxEvent(Box* box);
    void bindingCardEvent(NumberCard* card);
    bool trayIsFull() const;
    void moveTray();
    void resetBlankSlotEffect();
    void writeGameLog(const NumberCard* card, const BlankSlot* blank) const;

    void drawTutorialLayerStep1();
    void drawTutorialLayerStep2();
    Vec2 getFistLeftBoxWorldPositionForTutorial() const;
    Vec2 getLeftWorldPositionForTutorial() const;
    Vec2 getRightWorldPositionForTutorial() const;

    // For players and tests.
    const Problem& problem() const { return problems_.at(index_); }
    int problemIndex() const { return index_; }
    bool isLastProblem() const { return index_ + 1 >= int(problems_.size()); }
    const std::string& answerText() const { return answer_; }
    const std::vector<BlankSlot*>& blanks() const { return blanks_; }
    const std::vector<NumberCard*>& cards() const { return cards_; }
    const std::vector<Box*>& boxes() const { return boxes_; }
    const std::vector<Mango*>& mangoes() const { return mangoes_; }
    Tray* tray() const { return tray_; }
    Node* hand() const { return hand_; }
    Node* firstHint() const { return hint1_; }
    Node* secondHint() const { return hint2_; }
    bool isSolving() const { return isSolving_; }
    // The mangoes and cards move one at a time: taken while one is held or still on its way.
    const DragTurn& turn() const { return *turn_; }

protected:
    void onEnter() override;
    void onEntranceFinished() override { onStart(); }

private:
    void initUI();
    Box* addBox(Vec2 at, bool asTrayBox, int count, bool isGuide = false);
    Box* targetBoxOf(const Mango& mango) const;
    MangoSlot* slotOf(const Mango& mango) const;
    void dropMango(Mango& mango);
    void closeFullBox(Box& box);
    void sendMangoHome(Mango& mango);
    BlankSlot* nearestBlank(const NumberCard& card, bool onlyAccepting) const;
    void dropCard(NumberCard& card);
    void sendCardHome(NumberCard& card);
    void endHints();
    void removeHand();
    Ref<Node> hintLayer() const;

    int level_ = 0;
    int worksheet_ = 1;
    int index_ = 0;
    std::vector<Problem> problems_;
    std::vector<int> operands_;
    std::string sign_;
    std::string answer_;
    bool horizontal_ = true;
    bool isSolving_ = false;

    std::vector<Box*> boxes_;
    std::vector<Mango*> mangoes_;
    std::shared_ptr<DragTurn> turn_ = std::make_shared<DragTurn>();
    Tray* tray_ = nullptr;
    std::vector<BlankSlot*> blanks_;
    BlankSlot* targetBlank_ = nullptr;
    std::vector<NumberCard*> cards_;
    NumberCard* ghostCard_ = nullptr;

    Node* gameNode_ = nullptr;
    Node* boxLayer_ = nullptr;
    Node* sentenceRow_ = nullptr;
    Node* cardRow_ = nullptr;
    ProgressIndicator* progress_ = nullptr;
    Node* particleNode_ = nullptr;
    Sprite* hand_ = nullptr;
    Node* hint1_ = nullptr;
    Node* hint2_ = nullptr;
};

}  // namespace RovurAver
