// The sentence maker. Under a picture on a sketchbook page lies a line of blanks, one for each
// word of a sentence, and below it a tray of word cards. A card stays only in its own blank; a full
// line is spoken, and the next sentence of the level follows.
#pragma once

#include <json/value.h>

#include <string>
#include <vector>

#include "engine/Scene.h"
#include "games/sentences/sentencemaker/GreenDashedRect.h"
#include "games/sentences/sentencemaker/LevelData.h"
#include "games/sentences/sentencemaker/WordItem.h"
#include "toolkit/AnswerLog.h"
#include "toolkit/ProgressIndicator.h"
#include "toolkit/touch/Button.h"

namespace SentenceMakerSpace {

inline constexpr char kSnapEffectSound[] = "Common/Sounds/Effect/SFX_Wood_Correct.m4a";
inline constexpr char kPickEffectSound[] = "Common/Sounds/Effect/SFX_Wood_SlideOut.m4a";
inline constexpr char kSolveEffectSound[] = "Common/Sounds/Effect/UI_Star_Collected.m4a";
extern Size winSize;

}  // namespace SentenceMakerSpace

class SentenceMakerScene : public Layer {
public:
    using Word = zavedorovu::sentencemaker::Word;
    using ProblemData = zavedorovu::sentencemaker::ProblemData;

    static Ref<Scene> createScene(int level);

    void init() {}
    void setLevel(int level);
    std::vector<int> getCandidateLevelIDs() const;

    void parseSoundDurationJson();
    double getWordDuration(const std::string& name) const;
    double getSentenceDuration(const std::string& sentence) const;
    // One timed step a word, each at the end of the one before; nothing in the play uses it.
    void playWordSound(const std::string& text);

    int currentProblem() const { return currentProblem_; }
    int problemCount() const { return problemCount_; }
    const ProblemData& problem() const { return problem_; }
    const std::vector<GreenDashedRect*>& blanks() const { return blanks_; }
    const Sprite* sketchbook() const { return sketchbook_; }
    bool isSolved() const;
    bool isSolving() const { return solving_; }
    // Taken while a card is held.
    const DragTurn& turn() const { return *turn_; }

protected:
    void onEnter() override;

private:
    std::shared_ptr<DragTurn> turn_ = std::make_shared<DragTurn>();

    void initData();
    void onStart();
    void createGame(int n);
    void drawPage();
    void drawQuestionImage();
    void drawBottomItems();
    void layOutTray(bool slide);
    ui::Button* createSoundButton();
    Ref<WordItem> createWordItem(const std::string& text);
    void repositionBlankLine(int index, float oldWidth, float newWidth);
    void resizeBlank(GreenDashedRect& blank, float width);
    GreenDashedRect* blankUnder(const Touch& touch) const;
    void onCardMoved(WordItem& card, const Touch& touch);
    void onCardReleased(WordItem& card, const Touch& touch);
    void link(GreenDashedRect& blank, WordItem& card);
    void unlink(WordItem& card);
    void onSolve();
    void onSolvePostProcess();

    ProgressIndicator* progressIndicator_ = nullptr;
    int problemCount_ = 0;
    Node* gameArea_ = nullptr;
    Sprite* sketchbook_ = nullptr;
    Node* wordTrayArea_ = nullptr;
    int level_ = 0;
    int currentProblem_ = 0;
    int maxLevel_ = 0;
    ProblemData problem_;
    Listening touchBlocker_;
    std::vector<std::string> bottomWords_;
    std::vector<WordItem*> cards_;       // in the order of `bottomWords_`
    std::vector<ProblemData> problems_;  // of the level, in their order
    std::vector<GreenDashedRect*> blanks_;
    Node* blankLine_ = nullptr;
    Json::Value wordDurations_;
    Json::Value sentenceDurations_;
    AnswerLog answerLog_{.game = "SentenceMaker"};
    bool solving_ = false;
};
