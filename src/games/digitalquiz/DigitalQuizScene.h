// The digital quiz: a test of one child, known by class and number, that shows the problems of
// its table one after another, each on the stage of its kind, with a clock that runs from the
// first problem. Every answer is logged and saved, so a test that was left can be taken up again
// where it stopped; finishing it ends the app.
#pragma once

#include <functional>
#include <string>

#include "base/Chain.h"
#include "engine/Scene.h"
#include "games/digitalquiz/EraseDataConfirmPopup.h"
#include "games/digitalquiz/LevelData.h"
#include "games/digitalquiz/SavedState.h"
#include "games/digitalquiz/Stage.h"

namespace zavedorovu::digitalquiz {

// The only language and level that the quiz draws.
inline constexpr char kQuizLanguageTag[] = "sw-TZ";
inline constexpr int kQuizLevel = 1;
// Whichever worksheet was drawn, the test is saved and logged as this one.
inline constexpr int kQuizWorksheetID = 1;

inline constexpr char kLogAction[] = "Games/DigitalQuiz";

class DigitalQuizScene : public Scene {
public:
    void init();

    void prepareFirstProblem();
    void prepareNthProblem(int id);
    void prepareNextProblem();
    // Shows the current problem, passing over those that cannot be answered, or ends the test.
    void beginTheProblem();
    void handleAnyAnswer(const std::string& answer);
    void commitTheProgress();
    void writeTheAnswerToLog(const std::string& answer);
    void handleSuccess();
    void handleFail();

    int currentProblemID = 1;
    Chain<Problem> problem;
    Chain<double> testClock;
    Chain<bool> clockRunning;
    Node* gameNode = nullptr;
    Stage* stageNode = nullptr;
    EraseDataConfirmPopup* erasePopup = nullptr;
    Chain<Worksheet> worksheet;
    Chain<std::string> studentID;
    Chain<SavedState> savedState;
    std::function<void()> onSuccess;
    std::function<void()> onFail;

protected:
    void onEnter() override;
    void onEntranceFinished() override;

private:
    void clearInternals();
    void refreshChildNodes();
    Ref<Stage> createStageNode();
    void addErasePopup();
    void tick(Seconds frameTime);
};

}  // namespace zavedorovu::digitalquiz

// What the launcher fills in to start the quiz.
class DigitalQuiz {
public:
    enum CourseKind { PreTest = 0, PostTest = 1 };

    // "PreTest", "PostTest", or "Unknown" for any other kind.
    static std::string courseText(int kind);

    void setClassroom(const std::string& name) { classroom = name; }
    void setStudentNumber(int number) { studentNumber = number; }
    void setCourseKind(CourseKind kind) { courseKind = kind; }

    Ref<Scene> createScene() const;

    std::string classroom;
    int studentNumber = 0;
    CourseKind courseKind = PreTest;
};
