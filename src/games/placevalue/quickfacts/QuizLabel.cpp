/*
 * Shows one fact as five separate labels that are placed by their measured widths. `setQuizData`
 * fills the texts, lays them out and colours the line; `actionAnswer` later swaps the last text
 * and lays the line out again. Any change of text has to be followed by `layOut`, since the
 * positions depend on the widths.
 */
#include "games/placevalue/quickfacts/QuizLabel.h"

#include <algorithm>
#include <array>

#include "engine/Actions.h"
#include "games/placevalue/quickfacts/QuickFactsSpace.h"

using namespace QuickFactsSceneSpace;

namespace {

constexpr float kTextSize = 120;
// The five parts stand this far apart, each at least a digit wide, centred on the line: at a fixed
// pitch, a number of two digits ran into its sign.
constexpr float kGap = 60;
constexpr float kNarrowest = 70;
constexpr Seconds kRevealFade = 0.2f;

}  // namespace

void QuizLabel::init() {
    setContentSize(quizSize);
    setAnchor(Anchor::Middle);
    // The line starts transparent. Cascading passes its opacity and colour on to the five labels,
    // so the line can be faded and coloured as one node.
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
                         {.at = {quizSize.width / 2, quizSize.height / 2}, .z = 1});
    }
    equalLabel->setText("=");
}

// If no part is wider than 70, the total is 4 × 60 + 5 × 70 = 590, so the line starts at (852 -
// 590) / 2 = 131 and the first part is set at x 166, the next at 296.
void QuizLabel::layOut() {
    const std::array parts{firstNumberLabel, operatorLabel, secondNumberLabel, equalLabel,
                           answerLabel};
    const auto room = [](const Label* part) { return std::max(kNarrowest, part->width()); };
    float total = kGap * float(parts.size() - 1);
    for (const Label* part : parts) total += room(part);
    float left = (quizSize.width - total) / 2;
    for (Label* part : parts) {
        part->setX(left + room(part) / 2);
        left += room(part) + kGap;
    }
}

void QuizLabel::setQuizData(const std::string& first, const std::string& sign,
                            const std::string& second, const std::string& answer) {
    firstNumberLabel->setText(first);
    operatorLabel->setText(sign);
    secondNumberLabel->setText(second);
    answerLabel->setText(answer);
    layOut();
    setColor(quizColorBackGauge);
}

void QuizLabel::actionAnswer(const std::string& answer) {
    // The "=" serves as the model for the opacity to return to, as the answer's own label is the
    // one being faded.
    const int shown = equalLabel->opacity();
    answerLabel->run(sequence(
        fadeTo(kRevealFade, 0),
        [this, answer] {
            // The text changes while the slot is invisible, so the shift of the whole line to the
            // new width falls between the two fades.
            answerLabel->setText(answer);
            layOut();
        },
        fadeTo(kRevealFade, shown)));
}
