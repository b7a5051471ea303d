// Draws the concrete problems of one run from a table's templates, and keeps them distinct.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "games/eggquiz/bank/LevelFile.h"

namespace EggQuiz {

class ProblemGenerator {
public:
    // Told of a problem whose draws were given up. It stays in the run as far as it got.
    using OnReviewFail = std::function<void(const Problem& unfinished)>;

    // `file` must outlive the generator.
    ProblemGenerator(const LevelFile& file, OnReviewFail onReviewFail);

    // Adds one problem for each reference of the row, in order. Bad ones are reported and left
    // out.
    void addSet(const EggQuizLevelStruct& row);
    const std::vector<Problem>& problems() const { return problems_; }

private:
    void addProblem(const std::string& reference, int levelLine);
    const LevelFile::TemplateRow* drawTemplate(const std::string& reference) const;
    void draw(Problem& problem, const std::string& reference);

    void drawAnswer(Problem& problem);
    void drawNumberAmongFour(Problem& problem);
    void drawExtreme(Problem& problem, int count, const char* highWord, const char* lowWord);
    void drawSequence(Problem& problem);
    void drawFormula(Problem& problem);
    void drawNumbersInOrder(Problem& problem);
    void drawComparison(Problem& problem);
    void drawShape(Problem& problem);
    void drawWordProblem(Problem& problem, const std::string& reference);

    // Repeats `attempt` until it answers true; false when the review gave up first.
    bool drawUntil(const Problem& problem, const std::function<bool()>& attempt);
    // Adds draws from `pattern` that `numbers` lacks until it holds `count`.
    bool fillWithDistinct(const Problem& problem, std::vector<int>& numbers,
                          const std::string& pattern, int count);
    bool hasSameAnswer(const std::string& type, const std::string& param1,
                       const std::string& answer) const;
    // Counts one rejected draw, and answers whether to give up.
    bool checkReviewFail(const Problem& problem);

    const LevelFile& file_;
    OnReviewFail onReviewFail_;
    std::vector<Problem> problems_;
    int reviewCount_ = 0;
    bool gaveUp_ = false;  // on the problem being drawn
};

}  // namespace EggQuiz
