// A book's quiz: the problems of one set, each on a sheet of paper that curls away once it is
// solved. Without a book or a set it first lets a developer choose them.
#pragma once

#include <string>
#include <vector>

#include "engine/GridNode.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "games/books/quiz/QuizFile.h"
#include "toolkit/ProgressIndicator.h"
#include "toolkit/quiz/Assets.h"

class ComprehensionScene : public Layer {
public:
    // The pack's paper ends this far above the screen's edge, in its shadow, and the trays stand
    // on its foot.
    static constexpr float kPaperFoot = 40;

    // Without `checkComplete` a finished quiz ends as quit, for whoever started it to complete.
    static Ref<Scene> createScene(const std::string& bookPath, int set, bool checkComplete = true);

    // Whether the last quiz was finished, its closing popup included. It outlives the scene.
    static bool& isSolveAll();
    // The paths of the books that have a quiz, each ending in "/".
    static std::vector<std::string> booksWithQuiz();
    static int getNumSet(const std::string& bookPath);

    void init();
    void setBookData(std::string bookPath, int set);
    void setCheckCompleteCondition(bool check) { checkCompleteCondition_ = check; }

    // For the problems' layers.

    const std::vector<ComprehensionProblem>& problems() const { return problems_; }
    // From 0; the number of problems once all are solved.
    int getCurrentProblem() const { return currentProblem_; }
    const std::string& bookPath() const { return bookPath_; }
    std::string getBookName() const;
    quiz::Assets assets() const;
    // The speaker, in its place on a game-sized node and without a handler. It stands at the
    // start of the strip that says what to do, whose text moves aside for it.
    static ui::Button* drawSoundButton(Node& node);
    // The strip that says what to do. `x` moves its text to the right.
    static void drawQuestionTitle(const std::string& text, Node& node, float x = 0);
    void onSolve();

    // No touch reaches a problem meanwhile.
    bool isTurningPage() const { return turningPages_ > 0; }
    bool isFinished() const { return currentProblem_ >= int(problems_.size()); }

private:
    void onEntranceFinished() override { onStart(); }
    void onStart();
    void beginSet();
    void selectProblem();
    void showProblem();
    Ref<GridNode> createPageGrid() const;
    Ref<Node> createProblemLayer();
    void turnAway(GridNode& page);
    void showCompletePopup();

    void showBookChooser();
    void showSetChooser();
    void addSkipButton();

    std::vector<ComprehensionProblem> problems_;
    std::string bookPath_;
    int problemSet_ = 0;
    int currentProblem_ = 0;
    bool checkCompleteCondition_ = true;

    Node* paperStack_ = nullptr;
    Node* pageHolder_ = nullptr;
    GridNode* currentPage_ = nullptr;
    int pageZOrder_ = 0;
    int turningPages_ = 0;
    ProgressIndicator* progressIndicator_ = nullptr;
};
