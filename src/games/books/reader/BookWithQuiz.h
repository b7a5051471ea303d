// An unseen step on the scene stack that opens a book and, if that was read to the end, its quiz.
// Each time that it comes to the top again it decides what is next.
#pragma once

#include <string>

#include "engine/Scene.h"

class BookWithQuiz : public Layer {
public:
    // What has been opened last.
    enum class SceneState { Start, Book, Quiz, Quit };

    static Ref<Scene> createScene(const std::string& folder, int problemSet);

    void init(std::string folder, int problemSet);

    void nextState() { setSceneState(SceneState(int(currentState_) + 1)); }
    void setSceneState(SceneState state) { currentState_ = state; }
    void startBook();
    void startComprehensionTest();

protected:
    void onEntranceFinished() override;
    void onExit() override;

private:
    void complete();
    void soon(std::function<void()> step);

    std::string bookFolder_;
    int problemSet_ = 0;
    SceneState currentState_ = SceneState::Start;
    // The launcher forgets this as the book ends.
    bool isFreeChoice_ = false;
};
