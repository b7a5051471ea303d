// The falling-words game: words fall in bubbles, and the child types them before they reach the
// keyboard. It cannot be lost, and goes on until the level's number of words has been hit.
#pragma once

#include <vector>

#include "games/spelling/fallingwords/ActiveTextNode.h"
#include "games/spelling/fallingwords/KeyboardNode.h"
#include "games/spelling/fallingwords/RocketNode.h"
#include "games/spelling/fallingwords/TargetDummyNode.h"
#include "games/spelling/fallingwords/TargetTextNode.h"
#include "games/spelling/fallingwords/Worksheet.h"
#include "toolkit/AnswerLog.h"
#include "toolkit/ZaveDorovuBackButton.h"

namespace zavedorovu::doravira {

class DoraViraScene : public Scene {
public:
    void init(int levelID, Worksheet sheet);

    // Oldest first.
    WordList fallingWords() const;

    std::function<void()> OnSuccess;
    std::function<void()> OnFail;

    Chain<int> TargetHitCount{Worksheet().TargetHitCount};
    Chain<Seconds> TargetFallingDuration{Worksheet().TargetFallingDuration};
    Chain<Seconds> WordRegenCooltime{Worksheet().WordRegenCooltime};
    Chain<WordList> Words;
    Chain<SymbolSet> EnabledSymbols;

    Chain<bool> Running;
    Chain<Seconds> Clock;
    Chain<Seconds> WordRegenClock;  // since the last new word
    Chain<int> HitCount;
    Chain<std::string> ActiveText;  // what has been typed
    Chain<std::string> BadText;     // the last text that began no word

protected:
    void onEntranceFinished() override;

private:
    void clearInternals();
    void refreshChildNodes();
    void addTypingDesk();
    void addLabels();
    std::string counterText() const;

    void prepareTheWork();
    void beginTheWork();
    void update(Seconds frameTime);
    bool isWon() const { return HitCount.value >= TargetHitCount.value; }
    void handleCountValueUpdated();
    void handleWordRegenClockValueUpdated();

    void appendNewTargetTextNode();
    float birthY() const;
    float birthX() const;
    static float roomiestX(const std::vector<float>& near, float low, float high);
    std::pair<float, float> birthSpan() const;
    Rect boxInGame(const Node& node) const;
    void appendNewTargetDummyNode(Vec2 position, const std::string& text);
    void removeTarget(TargetTextNode& target);

    void handleKeyPressed(const std::string& symbol);
    void handleTextMatch(const TargetTextNode& target);
    void handleTimeOver(TargetTextNode& target);
    void clearHitWord();

    // Judges the typed text against the words that are falling now.
    void refreshActiveTextForSanity();
    void handleHit(TargetTextNode& target);
    void handleMiss();

    void handleSuccess();
    void handleFail();

    Worksheet Sheet;
    AnswerLog answerLog_;

    Node* GameNode = nullptr;
    ZaveDorovuBackButton* BackButton = nullptr;
    KeyboardNode* Keyboard = nullptr;
    ActiveTextNode* TextLine = nullptr;
    RocketNode* Rocket = nullptr;
    Label* ClockLabel = nullptr;
    Label* CounterLabel = nullptr;
    std::vector<TargetTextNode*> TargetTextNodes;
    std::vector<TargetDummyNode*> TargetDummyNodes;
};

}  // namespace zavedorovu::doravira
