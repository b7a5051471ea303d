// The "tracing" problem: a word of the book is traced on writing lines, under its picture.
#pragma once

#include <functional>

#include "base/Chain.h"
#include "games/books/quiz/ProblemData.h"
#include "games/books/quiz/ProblemLayer.h"
#include "tracing/TraceField.h"

// In a quiz it only turns the page. Without a host it is a play of its own, and ends that.
class CompTraceScene : public ComprehensionTest::ProblemLayer {
public:
    using Problem = ComprehensionTest::TracingProblem;

    CompTraceScene() : ProblemLayer("comptrace") {}
    void init();

    void handleFail();

    // Every update shows that problem.
    Chain<Problem> TheProblem;
    std::function<void()> OnSuccess;  // only without a host
    std::function<void()> OnFail;

private:
    void clearInternals();
    void refreshChildNodes();
    void applyProblem(const Problem& problem);
    void drawSpeaker(const std::string& soundFile);

    void onEnter() override { beginTraceWork(); }
    void beginTraceWork();
    void playProblemSound() const;
    void handleTraceWorkDidFinish() { handleSuccess(); }
    void handleSuccess();
    void playSuccessSound() const;
    void onSolve() override;

    Node* TheLinesSprite = nullptr;
    Node* TheGameNode = nullptr;
    Node* TheImageHolder = nullptr;
    zavedorovu::tracefield::TraceField* TheTraceField = nullptr;
};

// Makes the layer for a quiz's current problem.
class CompTrace {
public:
    void setOnSuccess(std::function<void()> callback) { onSuccess_ = std::move(callback); }
    void setOnFail(std::function<void()> callback) { onFail_ = std::move(callback); }

    Ref<CompTraceScene> createLayer(ComprehensionScene* host) const;

private:
    std::function<void()> onSuccess_;
    std::function<void()> onFail_;
};
