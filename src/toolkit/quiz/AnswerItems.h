// The lettered answers of a multiple-choice problem: a box with a text, or a card with a picture.
// A tap counts when the finger goes down on the item, wherever it is lifted.
#pragma once

#include <optional>

#include <array>
#include <functional>
#include <string>

#include "engine/Label.h"
#include "toolkit/quiz/Assets.h"

namespace quiz {

enum class AnswerState { Normal, Right, Wrong };

class AnswerItem : public Node {
public:
    // The answer: its text, or the name of its picture.
    const std::string& getId() const { return id_; }
    // An item does not know: the `ChoiceJudge` does.
    bool isCorrect() const { return true; }

    // 0 is "A".
    void setLetterByIndex(int index);

    AnswerState state() const { return state_; }
    // The wrong look comes with its sound.
    void setState(AnswerState state);
    // Shows the look of a state, without its sound, and keeps the state.
    void showLook(AnswerState look);
    void setNormal() { setState(AnswerState::Normal); }
    void setRight() { setState(AnswerState::Right); }
    void setWrong() { setState(AnswerState::Wrong); }

    std::function<void()> onClick;

protected:
    explicit AnswerItem(Assets assets) : assets_(std::move(assets)) {}

    void addLetter(const Placement& placement);
    void listenForTaps();
    virtual void refreshLook(AnswerState look) = 0;
    // Shows of one node for each state only that of `look`.
    static void showOnly(const std::array<Node*, 3>& looks, AnswerState look);

    Assets assets_;
    std::string id_;
    Label* letterLabel_ = nullptr;

private:
    AnswerState state_ = AnswerState::Normal;
};

class TextAnswerItem : public AnswerItem {
public:
    static constexpr Size kLongSize{2036, 180};
    static constexpr Size kShortSize{1196, 180};

    explicit TextAnswerItem(Assets assets) : AnswerItem(std::move(assets)) {}

    void initText(const std::string& text, bool isLong);
    // The short box, stretched to `size` by its nine slices.
    void initStretched(const std::string& text, Size size);

private:
    void build(const std::string& text, const std::string& box, std::optional<Size> stretch);
    Node* addBox(const std::string& picture, Color textColor, std::optional<Size> stretch);
    void refreshLook(AnswerState look) override;

    std::array<Node*, 3> boxes_{};
    Node* checkMark_ = nullptr;
};

class ImageAnswerItem : public AnswerItem {
public:
    static constexpr Size kSize{522, 648};

    explicit ImageAnswerItem(Assets assets) : AnswerItem(std::move(assets)) {}

    // False when the picture is missing: the card then has no letter and takes no touch.
    bool initImage(const std::string& image);

private:
    void refreshLook(AnswerState look) override;

    std::array<Node*, 3> backgrounds_{};
    Node* picture_ = nullptr;
    Node* correctFrame_ = nullptr;
};

}  // namespace quiz
