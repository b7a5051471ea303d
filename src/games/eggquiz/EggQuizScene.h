// One egg quiz: it shows the problems of a level one after another, with one try for each, and ends
// with the popup of a course test or of a fish-bowl test, whichever the level's name says.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "games/eggquiz/bank/Problem.h"

class ProgressIndicator;

namespace EggQuiz {

class PlayArea;

class EggQuizScene : public Layer {
public:
    // `course` is "Math" or "Literacy".
    static Ref<Scene> createScene(const std::string& course, const std::string& level);
    // Throws `ContentError` when the level yields no problem.
    void init(const std::string& course, const std::string& level);

    const std::vector<Problem>& problems() const { return problems_; }
    // Which of the level's sets the problems come from.
    int setNumber() const { return setNumber_; }
    // The problem on screen while it waits for its answer; otherwise null.
    const Problem* currentProblem() const;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void addDebugButtons();
    void showProblem();
    void checkAnswer(const std::string& answer);
    void confirmAnswer(std::function<void()> next);
    void updateProgressBar(bool showCurrent);

    void completeWithAll(bool correct);
    void onComplete();
    void completedCourseTest(bool passed);
    void completedFishTest(int percent);

    char courseLetter() const;
    // One of the "_"-separated parts of the level's name, as a number; 0 without it.
    int numberInLevelName(std::size_t part) const;

    std::string course_;
    std::string level_;
    int setNumber_ = 0;
    std::vector<Problem> problems_;
    std::vector<bool> results_;
    std::size_t currentIndex_ = 0;
    bool awaitsAnswer_ = false;
    bool hasStarted_ = false;
    bool isComplete_ = false;
    PlayArea* gameNode_ = nullptr;
    ProgressIndicator* progressBar_ = nullptr;
};

}  // namespace EggQuiz
