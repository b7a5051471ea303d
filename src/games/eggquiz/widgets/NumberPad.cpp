/*
 * Builds a keypad of four rows and three columns and edits the typed number. The display's text is
 * the only record of the input: a press reads it, changes a copy and writes it back, and enter
 * passes it on.
 */
#include "games/eggquiz/widgets/NumberPad.h"

#include "engine/ui/Button.h"
#include "games/eggquiz/Style.h"

namespace EggQuiz {
namespace {

constexpr std::size_t kMostDigits = 5;
constexpr Size kDisplaySize{750, 190};
constexpr float kDisplayY = 1180;
constexpr float kDisplayFontSize = 220;

constexpr int kRows = 4;
constexpr int kColumns = 3;
// From the bottom up.
constexpr int kKeys[kRows][kColumns] = {
    {NumberPad::kBackKey, 0, NumberPad::kEnterKey}, {1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
constexpr Size kKeySize{240, 178};
constexpr float kKeyGap = 10;
// Three keys and two gaps: 3 * (240 + 10) - 10 = 740.
constexpr float kGridWidth = kColumns * (kKeySize.width + kKeyGap) - kKeyGap;
constexpr float kKeyFontSize = 120;
constexpr Vec2 kKeyFaceRise{0, 8};

}  // namespace

void NumberPad::init(OnEnter onEnter) {
    onEnter_ = std::move(onEnter);
    Node* body = add(partSprite("pretest-math-calculator-bg.png"), {.anchor = Anchor::BottomLeft});
    // The pad takes the size of its background, and this must come first because the display and
    // the margin are worked out from width().
    setContentSize(body->contentSize());
    display_ = add(rightAlignedLabel("", kDisplayFontSize, kDisplaySize),
                   {.at = {width() / 2, kDisplayY}});

    const float margin = (width() - kGridWidth) / 2;
    // The side margin also serves as the bottom one. From the middle of the lower left key,
    // columns are 250 apart and rows 188.
    const Vec2 firstKey = Vec2{margin, margin} + kKeySize.middle();
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            addKey(kKeys[row][column], firstKey + Vec2{column * (kKeySize.width + kKeyGap),
                                                       row * (kKeySize.height + kKeyGap)});
        }
    }
}

void NumberPad::addKey(int key, Vec2 at) {
    const std::string pictures =
        kPartsFolder + "pretest_math_calculator_button" + (key == kEnterKey ? "_enter" : "");
    ui::Button* button = add(ui::Button::create(pictures + "_normal.png", pictures + "_active.png"),
                             {.at = at, .tag = key});
    button->setPressZoom(0);
    button->setOnClick([this, key] { press(key); });

    const Placement face{.at = button->middle() + kKeyFaceRise};
    if (key == kBackKey) {
        button->add(partSprite("pretest_math_calculator_back.png"), face);
    } else if (key != kEnterKey) {
        // The enter key gets no face of its own, since it has separate pictures.
        button->add(quizLabel(std::to_string(key), kKeyFontSize), face);
    }
}

void NumberPad::press(int key) {
    std::string text = inputText();
    if (key == kEnterKey) {
        // Enter leaves the display as it is, and does nothing while it is empty.
        if (!text.empty()) onEnter_(text);
        return;
    }
    if (key == kBackKey) {
        if (!text.empty()) text.pop_back();
    } else if (text.size() < kMostDigits) {
        text += std::to_string(key);
    }
    display_->setText(text);
}

}  // namespace EggQuiz
