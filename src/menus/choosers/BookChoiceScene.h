// The developer's list of all the books in the pack. A tap opens one, by itself or with its quiz.
#pragma once

#include <string>

#include "engine/Scene.h"

class BookChoiceScene : public Layer {
public:
    static Ref<Scene> createScene();
    static Ref<Scene> createSceneForBookWithQuiz();

    explicit BookChoiceScene(bool withQuiz) : withQuiz_(withQuiz) {}

protected:
    void onEnter() override;

private:
    void open(const std::string& folder);

    const bool withQuiz_;
};
