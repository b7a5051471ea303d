// The levelled comprehension game: the pages of one worksheet on a desk, one at a time. A title
// page turns by itself; a story comes on a panel that can be slid aside and stays over the
// questions after it; a question page is built by the layer of its kind and turns away once it is
// solved.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/GridNode.h"
#include "engine/Listener.h"
#include "engine/Scene.h"
#include "games/lrcomprehension/LRLevelData.h"
#include "toolkit/ProgressIndicator.h"
#include "toolkit/quiz/Assets.h"

class LRGuideView;

class LRComprehensionScene : public Layer {
public:
    static Ref<Scene> createScene(int level);
    static std::vector<int> getLevels();
    // Where the game's pictures and sounds lie, for the question layers.
    static quiz::Assets assets();
    // How much of the story panel peeks in at the window's right edge when it is slid aside: its
    // rim and the whole of its open button, a little clear of the edge.
    static constexpr float kPanelPeek = 200;

    void init();
    void setLevel(int newLevel) { level = newLevel; }

    // For the question layers: their row is the one at `getCurrentProblem()`.
    const std::vector<LRProblem*>& getProblems() const { return problems; }
    int getCurrentProblem() const { return currentProblem; }
    bool isFinished() const { return currentProblem >= int(problems.size()); }
    // While a solved page turns away, nothing on the pages takes a touch.
    bool isTurningPage() const { return turningPages > 0; }
    // The story panel stands open in front of the page.
    bool isGuideOpen() const;

    // The page is done; `correct` plays the success sound.
    void onSolve(bool correct);
    void onSolveWithDelay(float delay, bool correct);

    // The bar that says what to do, at the top left of `parent`.
    void drawQuestionTitle(const std::string& text, Node& parent, bool withSound,
                           const std::string& soundText, float textOffset);
    void drawQuestionTitleWithSoundButton(const std::string& text, const std::string& soundText,
                                          Node& parent);
    void drawQuestionTitle(const std::string& text, Node& parent);

    LRGuideView* guideView = nullptr;
    ProgressIndicator* progressIndicator = nullptr;
    int solvedCount = 0;  // the dot of the question shown, from 1

protected:
    void onEntranceFinished() override { onStart(); }
    void onExit() override;

private:
    void onStart();
    void selectProblem();
    void showProblem();
    void showQuestion();
    void showCompletePopup();
    Ref<GridNode> createPageGrid() const;
    void drawGuideView(bool isText, const std::string& content);
    void drawGuideTitle(const std::string& text);
    void slideGuideTo(Vec2 position);
    void turnPage();
    void setBlocking(bool blocking);

    std::shared_ptr<LRLevelData> data;  // owns the rows of `problems`
    std::vector<LRProblem*> problems;
    int level = 0;
    int currentProblem = 0;

    Node* pageHolder = nullptr;
    GridNode* pageGrid = nullptr;
    int nextPageZOrder = 0;
    int turningPages = 0;
    Node* pageContent = nullptr;
    Node* bottomPapers = nullptr;
    Node* questionTitle = nullptr;
    Node* guideTitle = nullptr;
    Listening touchBlocker;
    Vec2 guideShownPosition;
    Vec2 guidePeekPosition;
    Vec2 guideHiddenPosition;
};
