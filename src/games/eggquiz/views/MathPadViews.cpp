// The math problems that have the question on the left and the number pad on the right.
#include "base/MavoUtil.h"
#include "engine/ColorLayer.h"
#include "games/eggquiz/Style.h"
#include "games/eggquiz/bank/Patterns.h"
#include "games/eggquiz/views/MathLayout.h"
#include "games/eggquiz/views/Views.h"
#include "games/eggquiz/widgets/NumberPad.h"

namespace EggQuiz {
namespace {

// Builds the math questions that are answered on a number pad: the problem goes into the left box
// as a formula, a series or dots, and the pad is added last, passing what is entered to the area
// for checking. Formulas are first cut into tokens, and the same tokens feed the written row, the
// vertical sum and the dots. Blocks of unknown size are built around their own middle and then
// scaled to a common width, so sizes inside them are relative.
const std::string kBlueDot = "pretest_math_dot_blue.png";
const std::string kEmptyDot = "pretest_math_dot_yellow_empty.png";
constexpr int kDotsInARow = 10;
constexpr float kContentWidth = 800;  // to which a formula or a block of dots is scaled
constexpr float kItemGap = 40;        // between tokens, and between dots
constexpr float kFormulaGapScale = 0.8f;

void createAnswerNumberPadView(PlayArea& area) {
    constexpr Vec2 kPadCorner{1323, 100};
    // The pad's handler holds a reference to the area, so the area must outlive the pad.
    area.add(create<NumberPad>([&area](const std::string& text) { area.checkAnswer(text); }),
             {.at = kPadCorner});
}

// The tokens side by side along the node's lower edge, with a gap in place of "?".
Ref<Node> formulaRow(const Texts& tokens, float gapScale) {
    constexpr float kFontSize = 150;
    constexpr float kGapDrop = -10;

    const Ref<Node> row = create<Node>();
    float x = 0;
    // An item is added before it is placed, because its width is needed to find its middle. Widths
    // of 100 and 60 put the middles at 50 and 100 + 40 + 30 = 170.
    for (const std::string& token : tokens) {
        Node* item = nullptr;
        if (token.starts_with('?')) {
            item = row->add(partSprite(kAnswerGap), {.at = {0, kGapDrop}, .scale = gapScale});
        } else {
            item = row->add(quizLabel(token, kFontSize));
        }
        item->setX(x + item->width() / 2);
        x += item->width() + kItemGap;
    }
    // The last item leaves a gap behind it that belongs to nobody, so it is taken off: in the same
    // example `x` ends at 240 and the row is 200 wide. With this size and a middle anchor the
    // caller can centre the row as a whole.
    row->apply({.anchor = Anchor::Middle, .size = {x - kItemGap, kFontSize}});
    return row;
}

void addHorizontalFormula(Node& box, const Texts& tokens) {
    constexpr Vec2 kRise{0, 75};
    constexpr float kLargestScale = 3;
    Node* row = box.add(formulaRow(tokens, kFormulaGapScale), {.at = box.middle() + kRise});
    // A row 360 wide is scaled by 800 / 400 = 2. One of 160 would get 4 and is held at 3, so that
    // a short formula does not become too tall.
    row->setScale(std::min(kContentWidth / (row->width() + kItemGap), kLargestScale));
}

// Expects the tokens as operand, sign, operand, which is the order of the places below; with fewer
// than three, `at` throws. Later tokens are not drawn, and the answer gap is always put under the
// bar.
void addVerticalFormula(Node& box, const Texts& tokens) {
    constexpr float kFontSize = 210;
    constexpr Size kLine{600, 210};
    constexpr Size kSignLine{200, 210};  // the sign's box keeps within the card's
    constexpr Size kBar{700, 12};
    constexpr Color kBarColor{70, 70, 70};
    // From the middle of the box.
    constexpr Vec2 kOperandSignOperand[] = {{0, 300}, {-560, 30}, {0, 30}};
    constexpr Vec2 kBarCorner{-400, -150};
    constexpr Vec2 kGapCorner{290, -228};

    Node* sum = box.add(create<Node>(), {.at = box.middle()});
    for (std::size_t i = 0; i < std::size(kOperandSignOperand); ++i) {
        const Size line = i == 1 ? kSignLine : kLine;
        // Labels are placed by the middle of their line, so a narrower line must move right to end
        // at the same edge. The sign's line is 200 wide and moves by (600 - 200) / 2 = 200: its
        // middle goes from -560 to -360 and its right edge stays at -260.
        const Vec2 sameRightEdge{(kLine.width - line.width) / 2, 0};
        sum->add(rightAlignedLabel(tokens.at(i), kFontSize, line),
                 {.at = kOperandSignOperand[i] + sameRightEdge});
    }
    sum->add(ColorLayer::create(kBarColor, kBar), {.at = kBarCorner});
    sum->add(partSprite(kAnswerGap),
             {.at = kGapCorner, .anchor = Anchor::TopRight, .scale = kFormulaGapScale});
}

// A sum shows its addends in two colours; a difference shows what is taken away as empty dots.
Texts dotsOfFormula(const Texts& tokens) {
    // Negative numbers are raised to 0, since a negative count would turn into a huge size for the
    // list.
    const int first = std::max(MavoUtil::stoi(tokens.at(0)), 0);
    const int second = std::max(MavoUtil::stoi(tokens.at(2)), 0);
    // Index 1 needs no check of its own, as `at(2)` has already succeeded. Any sign other than "+"
    // counts as a difference.
    const bool isSum = tokens[1] == "+";
    // 3 + 2 gives three yellow dots and two blue ones. 5 - 2 gives three yellow and two empty,
    // five in all, so the number started from can still be counted.
    Texts dots(isSum ? first : std::max(first - second, 0), kYellowDot);
    dots.insert(dots.end(), second, isSum ? kBlueDot : kEmptyDot);
    return dots;
}

void addDotBlock(Node& box, const Texts& dots, Vec2 middle) {
    // Without this an empty list would be asked for its first dot, and the scale would divide by
    // zero columns.
    if (dots.empty()) return;
    const int count = int(dots.size());
    // The first dot's picture sets the cell for the whole block, so the dot pictures should share
    // one size.
    const Size cell = partSprite(dots.front())->contentSize() + Size{kItemGap, kItemGap};
    const int columns = std::min(count, kDotsInARow);
    const int rows = (count + kDotsInARow - 1) / kDotsInARow;
    // Centres the block on its node. With cells of 100, 13 dots make 10 columns and 2 rows and
    // start at (-450, 50), and the last dot lies at (-250, -50).
    const Vec2 firstDot{-(columns - 1) * cell.width / 2, (rows - 1) * cell.height / 2};

    Node* block =
        box.add(create<Node>(), {.at = middle, .scale = kContentWidth / (columns * cell.width)});
    for (int i = 0; i < count; ++i) {
        block->add(partSprite(dots[i]),
                   {.at = firstDot + gridOffset(i, kDotsInARow, cell), .name = "thing"});
    }
}

// A square of a hundred dots, and a column of those beyond it.
void addHundredSquare(PlayArea& area, int count) {
    constexpr int kDotsInSquare = kDotsInARow * kDotsInARow;
    constexpr Vec2 kFirstDot{355, 1006};
    constexpr Vec2 kColumnOffset{670, 0};
    constexpr Size kOverlap{50, 50};  // of the unscaled pictures
    constexpr float kDotScale = 0.5f;

    // The cell comes from the unscaled picture, though the dots are drawn at half size. A picture
    // 120 wide gives a pitch of 70 for dots 60 wide, which leaves 10 between them.
    const Size cell = partSprite(kBlueDot)->contentSize() - kOverlap;
    // The loop runs at least a hundred times, so the square is full for any count. At 103 the last
    // three dots go below each other in a column that starts at x 355 + 670 = 1025.
    for (int i = 0; i < std::max(count, kDotsInSquare); ++i) {
        const Vec2 offset = i < kDotsInSquare
                                ? gridOffset(i, kDotsInARow, cell)
                                : kColumnOffset + gridOffset(i - kDotsInSquare, 1, cell);
        area.add(partSprite(kBlueDot),
                 {.at = kFirstDot + offset, .scale = kDotScale, .name = "thing"});
    }
}

}  // namespace

void create3DigitNumbersView(PlayArea& area, const Problem& problem) {
    area.addQuestionBox(kLeftBox);
    area.createSmallSpeakerView(problem.param1);
    addHundredSquare(area, MavoUtil::stoi(problem.answer));
    createAnswerNumberPadView(area);
}

void createMissingNumberView(PlayArea& area, const Problem& problem) {
    constexpr Row kTerms{{176.5f, 690}, {261, 0}};
    constexpr float kFontSize = 128;
    constexpr float kGapScale = 0.5f;

    Node* box = area.addQuestionBox(kLeftBox);
    const Texts terms = MavoUtil::split(problem.answer, kListSeparator);
    // The whole series is in `answer`, and the term at the gap's index is replaced by the empty
    // picture. Places are fixed from the left, at 176.5, 437.5, 698.5 and so on, and are not
    // centred for a shorter series.
    for (int i = 0; i < std::ssize(terms); ++i) {
        if (i == gapIndexOf(problem)) {
            box->add(partSprite(kAnswerGap), {.at = kTerms.at(i), .scale = kGapScale});
        } else {
            box->add(quizLabel(terms[i], kFontSize), {.at = kTerms.at(i)});
        }
    }
    createAnswerNumberPadView(area);
}

void createOperationsWithObjectsView(PlayArea& area, const Problem& problem) {
    constexpr Vec2 kFormulaDrop{0, -200};
    constexpr Vec2 kDotsRise{0, 240};
    constexpr float kGapScale = 0.6f;

    Node* box = area.addQuestionBox(kLeftBox);
    // One parse serves both the row and the dots, so they show the same numbers. The dots need at
    // least three tokens, the two operands with the sign between them.
    const Texts tokens = parseFomula(problem.param1);
    box->add(formulaRow(tokens, kGapScale), {.at = box->middle() + kFormulaDrop});
    addDotBlock(*box, dotsOfFormula(tokens), box->middle() + kDotsRise);
    createAnswerNumberPadView(area);
}

void createOperationsWithoutObjectsView(PlayArea& area, const Problem& problem) {
    Node* box = area.addQuestionBox(kLeftBox);
    const Texts tokens = parseFomula(problem.param1);
    if (problem.param3 == "vertical") {
        addVerticalFormula(*box, tokens);
    } else {
        addHorizontalFormula(*box, tokens);
    }
    createAnswerNumberPadView(area);
}

}  // namespace EggQuiz
