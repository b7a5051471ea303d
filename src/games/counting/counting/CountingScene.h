// The counting game. Stones and branches drop on the field, the child numbers them by touch and
// types how many there are. After a wrong answer the game counts them itself, and asks again.
#pragma once

#include <vector>

#include "games/counting/counting/AnswerPadMulti.h"
#include "games/counting/counting/CountingObject.h"
#include "games/counting/counting/Rules.h"
#include "toolkit/AnswerLog.h"
#include "toolkit/GameFrame.h"

class CountingScene : public Layer {
public:
    using Problem = zavedorovu::counting::Problem;

    static Ref<Scene> createScene(int level);

    void init();
    void setLevel(int level) { answerLog_.level = level; }

    const Problem& problem() const { return worksheet_.problemByID(problemID_); }
    bool isLastProblem() const { return problemID_ == worksheet_.lastProblemID(); }
    bool isTouchEnabled() const { return answerPad_->isTouchEnabled(); }
    // How many objects the child has counted in this try.
    int touchCount() const { return touchCount_; }

protected:
    void onEnter() override;
    void onEntranceFinished() override { onStart(); }

private:
    void addAnswerPad();
    void addClearButton();

    void onStart();
    Seconds putObjects();
    void drop(const Ref<CountingObject>& object, const std::string& shadowPicture, Vec2 place,
              Seconds delay);
    void onObjectTouched(CountingObject& object, TouchPhase phase);
    void onAnswer(int answer);
    void onSolve();
    void onMiss();
    Action recount() const;
    void detachAllNumbers() const;
    void startTry();
    void setTouchEnabled(bool enabled);

    AnswerLog answerLog_{.game = "Counting"};
    zavedorovu::counting::Worksheet worksheet_;
    int problemID_ = 1;
    int touchCount_ = 0;
    int runningTotal_ = 0;

    GameFrame frame_;
    Node* field_ = nullptr;
    std::vector<CountingObject*> objects_;
    AnswerPadMulti* answerPad_ = nullptr;
    Vec2 padHiddenPosition_;
};
