// The pattern train. A locomotive pulls two or three cars into view; every car shows the same
// pattern of picture blocks and the last one has blanks. The child drags answer boxes into the
// blanks; each drop is judged and recorded at once, a wrong box flies back, and a completed train
// sings its notes, couples up and leaves.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "games/arithmetic/patterntrain/PatternTrainNodes.h"
#include "games/arithmetic/patterntrain/PatternTrainProblemBank.h"
#include "toolkit/AnswerLog.h"
#include "toolkit/ProgressIndicator.h"

namespace zavedorovu::patterntrain {

inline constexpr float trainSpeed = 2500;  // game units a second
inline constexpr float connectorMargin = 47;
inline constexpr float railHeight = 645;
inline constexpr float purgeMargin = 0;

class PatternTrainScene : public Layer {
public:
    static Ref<Scene> createScene(int level);
    static Seconds getMoveTime(float distance) { return distance / trainSpeed; }

    void init();
    void setLevel(int level);

    // For players and tests.
    const std::vector<FreightCar*>& freightCars() const { return freightCars_; }
    const std::vector<Box*>& answerBoxes() const { return answerBoxes_; }
    Box* tutorialBox() const { return tutorialBox_; }
    Node* gameNode() const { return gameNode_; }
    int currentProblem() const { return currentProblem_; }
    int problemCount() const { return problemCount_; }
    bool isSolved() const { return isSolved_; }
    bool isArriving() const;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void initUI();
    void setProblem();
    void trainCome();
    void answerCome();
    Box* createAnswerBox(const std::string& letter, Vec2 position, bool visible);
    Slot* replaceableSlotNearByBox(const Box& box) const;
    void onGrab(Box& box);
    void onDrop(Box& box);
    void onCancel(Box& box);
    void sendHome(Box& box);
    void checkReadyToSubmit() { checkAnswer(); }
    void checkAnswer();
    void generateNewAnswerBox();
    void onCorrect();
    void answerGo();
    void trainJump();
    void trainCombine();
    void trainGo();
    void removeObjects();
    void onComplete();
    void onBack();
    bool isDemonstration() const { return answerLog_.level == 1 && currentProblem_ == 0; }

    PatternTrainProblemBank problemBank_;
    AnswerLog answerLog_{.game = "PatternTrain"};
    int currentProblem_ = 0;
    int problemCount_ = 0;
    ProgressIndicator* progressIndicator_ = nullptr;
    bool hasPendingBox_ = false;
    std::string pendingLetter_;
    Vec2 pendingHome_;
    Box* pendingBox_ = nullptr;
    Box* tutorialBox_ = nullptr;
    std::shared_ptr<DragTurn> dragTurn_ = std::make_shared<DragTurn>();  // of the answer boxes
    Node* gameNode_ = nullptr;
    Size visibleSize_;
    Size gameSize_;
    Json::Value problemSet_;
    std::vector<std::string> patternLetters_;
    std::vector<FreightCar*> freightCars_;
    std::vector<Box*> answerBoxes_;
    std::vector<float> carOffsets_;
    float trainLength_ = 0;
    std::map<std::string, std::vector<Box*>> spareBoxes_;
    int shapeKind_ = 0;
    int choiceMode_ = 0;
    int blankMode_ = 0;
    int carCount_ = 0;
    std::map<std::string, std::string> letterPictures_;
    Locomotive* locomotive_ = nullptr;
    bool isSolved_ = false;
};

}  // namespace zavedorovu::patterntrain
