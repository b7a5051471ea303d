#include "games/placevalue/quickfacts/QuizLabel.h"

#include "engine/Actions.h"
#include "games/placevalue/quickfacts/QuickFactsSpace.h"

using namespace QuickFactsSceneSpace;

namespace {

constexpr float kTextSize = 120;
constexpr float kFirstX = 166;
constexpr float kPitch = 130;
constexpr Seconds kRevealFade = 0.2f;

}  // namespace

void QuizLabel::init() {
    setContentSize(quizSize);
    setAnchor(Anchor::Middle);
    setOpacity(0);
    setCascadeOpacity(true);
    setCascadeColor(true);
    Label** labels[] = {&firstNumberLabel, &operatorLabel, &secondNumberLabel, &equalLabel,
                        &answerLabel};
    for (int i = 0; i < 5; ++i) {
        *labels[i] = add(Label::create("", {.font = numberFont,
                                            .size = kTextSize,
                                            .align = Align::Center,
                                            .verticalAlign = VerticalAlign::Center}),
                         {.at = {kFirstX + kPitch * float(i), quizSize.height / 2}, .z = 1});
    }
    equalLabel->setText("=");
}

void QuizLabel::setQuizData(const std::string& first, const std::string& sign,
                            const std::string& second, const std::string& answer) {
    firstNumberLabel->setText(first);
    operatorLabel->setText(sign);
    secondNumberLabel->setText(second);
    answerLabel->setText(answer);
    setColor(quizColorBackGauge);
}

void QuizLabel::actionAnswer(const std::string& answer) {
    const int shown = equalLabel->opacity();
    answerLabel->run(sequence(
        fadeTo(kRevealFade, 0), [this, answer] { answerLabel->setText(answer); },
        fadeTo(kRevealFade, shown)));
}
