// The question pages of levelled comprehension: a question beside its story, a question after a
// story, a sentence with gaps to fill and events to put in order. Each reads its row from the
// scene, logs every answer under a work path of its kind, and tells the scene once that its page
// is solved.
#pragma once

#include <string>

#include "engine/Scene.h"
#include "games/lrcomprehension/LRLevelData.h"
#include "toolkit/quiz/ChoiceLayouts.h"

class LRComprehensionScene;

namespace LRComprehension {

class QuestionLayer : public Layer {
public:
    // "/LRComprehension//<kind>-<row>", or without the first slash where `slashed` is false.
    std::string makeWorkPath() const;
    const LRProblem& row() const { return row_; }
    Node* pageNode = nullptr;

protected:
    // Takes the scene's current row, and adds `pageNode`.
    void setUp(LRComprehensionScene* scene, std::string kind, bool slashed = true);

    void writePlayLog(const std::string& given, const std::string& correct) const;
    // Once, and only while the scene still shows this layer's row.
    void onSolve();

    LRComprehensionScene* comprehensionScene = nullptr;

private:
    LRProblem row_;
    int problemIndex_ = 0;
    std::string kind_;
    bool slashed_ = true;
    bool hasSolved_ = false;
};

namespace LRAllInOneTypeQuestion {

enum class QuestionType { Listening = 0, Reading = 1 };

// The story in a box on the left, the question and its answers on the right.
class TextAndTextLayer : public quiz::ChoiceLayout {
public:
    using quiz::ChoiceLayout::ChoiceLayout;

    void setGuideView(QuestionType type, const std::string& content);
    void setQuestion(const std::string& question, const std::string& questionSound);
    void setAnswers(const Answers& answers) override;
    // The story's box and the answers' column, in the window, once they are set.
    Rect drawnBox() const;

private:
    Node* storyBox_ = nullptr;
    Node* column_ = nullptr;
    QuestionType guideType = QuestionType::Listening;
    std::string guideContent;
    std::string question;
    std::string questionSound;
};

class LRAllInOneTypeQuestionScene : public QuestionLayer {
public:
    static Ref<LRAllInOneTypeQuestionScene> createLayer(QuestionType type,
                                                        LRComprehensionScene* scene);

    void init(QuestionType type, LRComprehensionScene* scene);

    QuestionType questionType = QuestionType::Listening;

protected:
    void onEnter() override;
};

}  // namespace LRAllInOneTypeQuestion

namespace LRDividedTypeQuestion {

enum class QuestionType { Text = 0 };

class LRDividedTypeQuestionScene : public QuestionLayer {
public:
    static Ref<LRDividedTypeQuestionScene> createLayer(QuestionType type,
                                                       LRComprehensionScene* scene);

    void init(QuestionType type, LRComprehensionScene* scene);

    QuestionType questionType = QuestionType::Text;

protected:
    void onEnter() override;
};

}  // namespace LRDividedTypeQuestion

namespace LRDividedTypeFillTheBlanks {

class LRDividedTypeFillTheBlanksScene : public QuestionLayer {
public:
    static Ref<LRDividedTypeFillTheBlanksScene> createLayer(LRComprehensionScene* scene);

    void init(LRComprehensionScene* scene);

protected:
    void onEnter() override;
};

}  // namespace LRDividedTypeFillTheBlanks

namespace LRDividedTypeReordering {

enum class GameType { ImageOrder = 0, TextOrder = 1 };

class LRDividedTypeReorderingScene : public QuestionLayer {
public:
    static Ref<LRDividedTypeReorderingScene> createLayer(GameType type,
                                                         LRComprehensionScene* scene);

    void init(GameType type, LRComprehensionScene* scene);

    GameType gameType = GameType::TextOrder;

protected:
    void onEnter() override;
};

}  // namespace LRDividedTypeReordering

}  // namespace LRComprehension
