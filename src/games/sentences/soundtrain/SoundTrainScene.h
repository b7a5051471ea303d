// The sound train. A word's train pulls in with one empty car for each of its sound pieces; the
// child loads each car with the card of its piece, and the full train couples and drives away.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "games/sentences/soundtrain/ProblemBank.h"
#include "games/sentences/soundtrain/Rules.h"
#include "games/sentences/soundtrain/SoundCard.h"
#include "games/sentences/soundtrain/SoundTrain.h"
#include "toolkit/AnswerLog.h"
#include "toolkit/ProgressIndicator.h"

namespace zavedorovu::soundtrain {

class SoundTrainScene : public Layer {
public:
    static Ref<Scene> createScene(int level);
    static std::vector<int> getLevelIDs() { return SoundTrainProblemBank().getLevels(); }

    void init();
    void setLevel(int level);

    int currentProblem() const { return currentProblem_; }
    int problemCount() const { return problemCount_; }
    const std::vector<SoundTrain*>& trains() const { return trains_; }
    const std::vector<SoundCard*>& cards() const { return cards_; }
    const std::string& word() const { return word_; }
    Sprite* soundBubble() const { return soundBubble_; }
    bool isSolved() const { return isSolved_; }

    void playSound(const std::string& name) const;
    // Each car hops in turn; the play itself does not use it.
    void trainJump();

protected:
    void onEnter() override;
    void onExit() override;

private:
    void initUI();
    void listenToBubble();
    void setProblem();
    void trainCome();
    void addLocomotive();
    void cardCome();
    void onCardDropped(SoundCard& card);
    void sendHome(SoundCard& card);
    void checkReadyToSubmit() { checkAnswer(); }
    void checkAnswer();
    void onCorrect();
    void trainCombine();
    void trainGo();
    void toggleConnectors() {}
    void removeObjects();
    void onComplete();
    void soundButtonSpeech();
    void soundButtonFadeIn();
    void soundButtonFadeOut();
    void lionMoveToggle();
    TrainLayout layout() const { return {gameSize_.width, trainSounds_}; }

    Node* gameNode_ = nullptr;
    AnswerLog answerLog_{.game = "SoundTrain"};
    int currentProblem_ = 0;
    int problemCount_ = 0;
    Size visibleSize_;
    Size gameSize_;
    Sprite* locomotive_ = nullptr;
    Sprite* lion2_ = nullptr;
    Sprite* lion_ = nullptr;
    Sprite* soundBubble_ = nullptr;
    Sprite* soundNormal_ = nullptr;
    Sprite* soundActive_ = nullptr;
    std::vector<SoundTrainLevelStruct> problems_;
    std::vector<SoundTrain*> trains_;
    std::vector<SoundCard*> cards_;
    std::shared_ptr<DragTurn> dragTurn_ = std::make_shared<DragTurn>();  // of the cards
    std::vector<std::string> trainSounds_;
    std::vector<std::string> cardSounds_;
    std::string word_;
    ProgressIndicator* progressIndicator_ = nullptr;
    bool isSolved_ = false;  // a drop after the word is whole starts nothing
};

}  // namespace zavedorovu::soundtrain
