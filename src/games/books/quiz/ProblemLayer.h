// What the layers of the five kinds of problem share: their tie to the quiz, and the records of
// their answers. A layer belongs to the problem that was current when it was given its host.
#pragma once

#include <string>

#include "games/books/quiz/ComprehensionScene.h"
#include "toolkit/quiz/SlotBoard.h"

namespace ComprehensionTest {

class ProblemLayer : public Layer {
public:
    void setHost(ComprehensionScene* host);
    // Without lines when there is no host, or the host has no such problem.
    const ComprehensionProblem& problem() const { return problem_; }
    std::string makeWorkPath() const;

protected:
    // `pathWord` names the kind of problem in the work path.
    explicit ProblemLayer(std::string pathWord) : pathWord_(std::move(pathWord)) {}

    template <class T>
    static Ref<T> createFor(ComprehensionScene* host) {
        const Ref<T> layer = create<T>();
        layer->setHost(host);
        return layer;
    }

    // Adds a game-sized node, unscaled and standing on the lower edge like the paper.
    Node* addGameNode(const Ref<Node>& node = create<Node>());
    // The same for a board, whose answers and solution become this layer's.
    Node* addBoard(const Ref<quiz::SlotBoard>& board);

    void writePlayLog(const std::string& given, const std::string& correct) const;
    // Turns the page, unless the quiz has already moved on.
    virtual void onSolve();

    ComprehensionScene* TheComprehensionScene = nullptr;
    quiz::Assets assets_;

private:
    std::string pathWord_;
    ComprehensionProblem problem_;
    int problemIndex_ = 0;
};

}  // namespace ComprehensionTest
