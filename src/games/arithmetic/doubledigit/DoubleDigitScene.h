// Column addition and subtraction in a notebook. The notebook on the right shows one page for each
// problem, the numbers written digit under digit; the pad on the left types the answer. Each page
// has a scribble pad for working the sum out, and a trash button wipes it. A right answer is
// written under the rule and the page turns over to the next problem, already written beneath.
#pragma once

#include <map>
#include <string>

#include "engine/GridNode.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "games/arithmetic/doubledigit/JotPlane.h"
#include "toolkit/AnswerLog.h"
#include "toolkit/Fonts.h"
#include "toolkit/ProblemBank.h"
#include "toolkit/ProgressIndicator.h"

namespace DoubleDigitSceneSpace {

inline constexpr auto defaultFont = kBoldFont;
inline constexpr char touchEffect[] = "Common/Sounds/Effect/paneltouch.m4a";
inline constexpr char missEffect[] = "Common/Sounds/Effect/Help.m4a";
inline constexpr char solveEffect[] = "Common/Sounds/Effect/UI_Star_Collected.m4a";

}  // namespace DoubleDigitSceneSpace

class DoubleDigitScene : public Layer, public ProblemBankGame {
public:
    static constexpr int kClearKey = -1;
    static constexpr int kEnterKey = -2;
    static constexpr int kLongestAnswer = 5;

    void init();

    void prepareNewGameWithLevel(Json::Value parameters) override;
    void handleStart() override { startNewStage(); }
    void handleQuit() override;
    void handleAnswerEntered(std::string& answer) override;

    // For players and tests.
    int problemIndex() const { return index_; }
    int problemCount() const { return int(problems_.size()); }
    const Json::Value& problem() const { return problems_[index_]; }
    bool isInputEnabled() const { return isInputEnabled_; }
    const std::string& answerText() const { return answerText_; }
    JotPlane* currentPad() const { return currentPad_; }
    Node* currentPageContent() const { return currentContent_; }
    Node* outgoingPage() const { return outgoingPage_; }
    ui::Button* key(int tag) const;

protected:
    void onExit() override;

private:
    void initAnswerPad();
    void initNotePad();
    void createNotePage();
    void refreshAnswerLabel();
    void onKey(int tag);
    Vec2 windowPoint(Vec2 share) const;  // a share of the window's width and height
    float widthInHalf() const;           // the most that the pad or the notebook may take across
    void startNewStage();
    void showProblem(Node& page, int index);
    void showAnswer(Node& page, int index);
    // Writes a number with its last digit at `rightEdge`; answers where its first digit begins.
    float writeNumber(Node& page, const std::string& number, float rightEdge, float y) const;
    float rightEdgeOf(int index) const;
    void onSolved();
    // The wrong answer shakes in coral and fades, while the pad is already empty again.
    void showMiss(const std::string& answer);
    Ref<Label> createAnswerLabel(const std::string& text, Color color) const;
    void showComplete();
    void turningPageAnimation();
    void makeFakeView();
    void gotoNextPage(GridNode* page);

    AnswerLog answerLog_{.game = "DoubleDigit"};
    Json::Value problems_{Json::arrayValue};
    int index_ = 0;
    bool isSolved_ = false;
    bool isInputEnabled_ = false;
    float scale_ = 1;

    Node* notebook_ = nullptr;
    Node* pageHolder_ = nullptr;
    Sprite* binding_ = nullptr;
    GridNode* currentPage_ = nullptr;
    Node* currentContent_ = nullptr;
    JotPlane* currentPad_ = nullptr;
    GridNode* outgoingPage_ = nullptr;

    Node* answerPad_ = nullptr;
    std::map<int, ui::Button*> keys_;
    std::string answerText_;
    Label* answerLabel_ = nullptr;
    Label* missLabel_ = nullptr;
    Vec2 answerPosition_;
    ProgressIndicator* progress_ = nullptr;
};
