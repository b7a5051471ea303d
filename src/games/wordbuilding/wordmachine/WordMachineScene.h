// The word machine. A press of its button sets the wheels spinning; they stop one by one, left to
// right, each on the next letter of the word and each sounding that letter, and the word is said.
// For a real word two picture cards drop in beside the button, and the child taps the one that
// shows it. A made-up word is only spelled and said.
#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "games/wordbuilding/wordmachine/LetterWheel.h"
#include "games/wordbuilding/wordmachine/LevelData.h"
#include "locale/SoundEffect.h"
#include "toolkit/AnswerLog.h"
#include "toolkit/GameFrame.h"

class WordMachineScene : public Layer {
public:
    using Problem = zavedorovu::wordmachine::Problem;
    enum WordType { CONSONANT = 0, VOWEL = 1 };

    static constexpr Size cardSize() { return {692, 564}; }

    static Ref<Scene> createScene(int level);

    // False when the layer cannot be set up.
    bool init(int level);

    const Problem& currentProblem() const { return currentProblem_; }
    int currentProblemID() const { return currentProblemID_; }
    bool isLastProblem() const { return currentProblemID_ + 1 == problems_.endProblemID(); }
    const std::vector<LetterWheel*>& wheels() const { return wheels_; }
    const ui::Button& machineButton() const { return *machineButton_; }
    // Null until the cards of a real word have landed and may be picked.
    const ui::Button* rightCard() const { return picksAllowed_ ? rightButton_ : nullptr; }
    const ui::Button* wrongCard() const { return picksAllowed_ ? wrongButton_ : nullptr; }

private:
    LetterWheel* CreateWheel(WordType type, bool playsTicks);
    void initWheels(int count, const std::string& pattern);
    void addMachine(int wheels);
    Node* addCardSlot(Vec2 centre);

    void onMachinePressed();
    void startMachine();
    void stopWheel(std::size_t index);
    void onWheelsStop();
    void showImageCard();
    Node* makeCard(const std::string& picture, Node& slot, Seconds pause, ui::Button*& button);
    void onWrongPick();
    void onRightPick();
    void handleCorrectAnswer();
    void handleMadeupWordDone();
    void handleSuccess();

    Size gameSize_{2560, 1800};
    int level_ = 0;
    int sheetID_ = 0;
    zavedorovu::wordmachine::Worksheet problems_;
    int currentProblemID_ = 1;
    Problem currentProblem_;
    std::string wheelWord_;
    bool isLegit_ = true;
    int wheelCount_ = 0;
    AnswerLog answerLog_{.game = "WordMachine"};
    std::string speakMachineWord_;

    GameFrame frame_;
    Node* machine_ = nullptr;  // in the game node, holding all of the machine
    std::vector<LetterWheel*> wheels_;
    std::vector<SoundEffect> landingSounds_;  // of each wheel's letter
    std::vector<Seconds> stopDelays_;
    ui::Button* machineButton_ = nullptr;
    Node* leftCardSlot_ = nullptr;
    Node* rightCardSlot_ = nullptr;
    Node* wrongCardNode_ = nullptr;
    Node* rightCardNode_ = nullptr;
    ui::Button* wrongButton_ = nullptr;
    ui::Button* rightButton_ = nullptr;
    bool picksAllowed_ = false;
};
