// The "multiple choices" problem: a question in words, as a picture or both, and answers of which
// every right one has to be tapped.
#pragma once

#include "games/books/quiz/ProblemData.h"
#include "games/books/quiz/ProblemLayer.h"
#include "toolkit/quiz/ChoiceLayouts.h"

namespace ComprehensionTest::MultipleChoices {

class MultipleChoicesScene : public ProblemLayer {
public:
    static Ref<MultipleChoicesScene> createLayer(ComprehensionScene* host) {
        return createFor<MultipleChoicesScene>(host);
    }

    MultipleChoicesScene() : ProblemLayer("multiplechoice") {}

private:
    void onEnter() override;
    void onSolve() override;
    void drawAnswers(const ProblemData& data);
    // Adds the layout that fits the problem; null when there are no answers.
    quiz::ChoiceLayout* addLayout(const ProblemData& data);
    // Answers the question's text.
    const Node* drawQuestion(std::string question);
    float lowestLetters(const Node& question) const;

    Node* gameNode_ = nullptr;
    quiz::ChoiceLayout* answers_ = nullptr;
};

}  // namespace ComprehensionTest::MultipleChoices
