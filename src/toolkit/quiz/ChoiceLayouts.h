// The four ways to lay out a multiple-choice problem, named by its question and its answers. Each
// is game-sized, shuffles the answers and has every tap judged.
#pragma once

#include <optional>

#include "toolkit/quiz/AnswerItems.h"
#include "toolkit/quiz/ChoiceJudge.h"

namespace quiz {

class ChoiceLayout : public Node {
public:
    using Answers = std::vector<std::string>;

    ChoiceLayout(Assets assets, ChoiceJudge judge);

    // Only the layouts with a picture for their question show it.
    virtual void setQuestionImage(const std::string&) {}
    virtual void setAnswers(const Answers& answers) = 0;

    // Once, when the last right answer is tapped.
    std::function<void()> onSolve;

protected:
    // Both fill `holder` from its top-left corner.
    void addBoxes(Node& holder, const Answers& answers, bool isLong, float spacing);
    // Short boxes stretched to `size`.
    void addBoxes(Node& holder, const Answers& answers, Size size, float spacing);
    void addCards(Node& holder, const Answers& answers, int columns, float spacing);
    // The question picture's frame, with its middle-right point at `place`, at its picture's size
    // or stretched to `size`.
    Node* addFrame(Vec2 place, std::optional<Size> size = {});

    Assets assets_;

private:
    void addItem(Node& holder, const Ref<AnswerItem>& item, Vec2 offset);
    void onTap(AnswerItem& item);

    ChoiceJudge judge_;
};

// A row of pictures.
class TextAndImageLayer : public ChoiceLayout {
public:
    using ChoiceLayout::ChoiceLayout;
    void setAnswers(const Answers& answers) override;
    // Lays the row in the middle of `band` (in this layer's coordinates), as large as fills it.
    void fitInto(const Rect& band);

private:
    Node* row_ = nullptr;
};

// A column of long boxes.
class TextAndTextLayer : public ChoiceLayout {
public:
    using ChoiceLayout::ChoiceLayout;
    void setAnswers(const Answers& answers) override;
};

// A picture, fitted into its frame, beside a column of short boxes.
class ImageAndTextLayer : public ChoiceLayout {
public:
    using ChoiceLayout::ChoiceLayout;
    void setQuestionImage(const std::string& image) override;
    void setAnswers(const Answers& answers) override;
};

// A picture, at its own size, beside a grid of pictures.
class ImageAndImageLayer : public ChoiceLayout {
public:
    using ChoiceLayout::ChoiceLayout;
    void setQuestionImage(const std::string& image) override;
    void setAnswers(const Answers& answers) override;
};

}  // namespace quiz
