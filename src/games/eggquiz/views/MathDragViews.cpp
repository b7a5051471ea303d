// The math problems that are answered by dragging digits or numbers into slots.
#include <ranges>

#include "base/MavoUtil.h"
#include "engine/ColorLayer.h"
#include "games/eggquiz/Style.h"
#include "games/eggquiz/bank/NumberWords.h"
#include "games/eggquiz/views/MathLayout.h"
#include "games/eggquiz/views/Views.h"

namespace EggQuiz {
namespace {

// Builds the math questions that are answered by dragging cards into slots. A view makes its box
// first, then the slots, each created with the text that belongs in it, and last the cards: the
// digits 0 to 9, or whole numbers when magnitudes are compared. Slots are placed in the area even
// where they appear inside a box, while most of the written numbers are children of the box, so
// the two kinds of place differ by the box's origin.
constexpr float kDigitSlotWidth = 204;
// Slots are 248 apart here and 228 in the tight row, measured from middle to middle.
constexpr float kLooseSlotPitch = kDigitSlotWidth + 44;
constexpr float kTightSlotPitch = kDigitSlotWidth + 24;
// The middle height of the large box, 468 + 1012 / 2 = 974, in the area's coordinates.
constexpr float kSlotY = kLargeBox.midY();

void createDragButton09Template(PlayArea& area) {
    area.addDragCards(kDigits, kDigitRow, kDigitFontSize, SlotType::Digits);
}

// Gives every character its own slot, from the left, so "42" makes one that wants "4" and one that
// wants "2". The number should hold digits only, since the digit cards offer nothing else.
void addDigitSlots(PlayArea& area, const std::string& number, const Row& places) {
    for (std::size_t i = 0; i < number.size(); ++i) {
        area.addSlot(SlotSize::MathSmall, number.substr(i, 1), places.at(i));
    }
}

// From the middle of a number's first slot to that of its last.
float slotSpan(const std::string& number, float pitch) {
    // The size becomes a float before 1 is taken off, so an empty number gives a small negative
    // span and not a wrapped, huge one. Three digits at a pitch of 248 span 496.
    return (float(number.size()) - 1) * pitch;
}

// For "42" at the loose pitch the span is 248, so the slots lie 124 to either side of `middle`. A
// single digit lies on it.
void addCentredDigitSlots(PlayArea& area, const std::string& number, Vec2 middle, float pitch) {
    addDigitSlots(area, number, {middle - Vec2{slotSpan(number, pitch) / 2, 0}, {pitch, 0}});
}

// Without the mark, `find` answers `npos` and the whole text is kept. "3 + 4 = ?" cut at "?" gives
// "3 + 4 =".
std::string textBefore(char mark, const std::string& text) {
    return MavoUtil::trim(text.substr(0, text.find(mark)));
}

// Centres the formula and its slots together. With a formula 700 wide and a two-digit answer, the
// slots take 228 + 204 = 432 and the whole 1230, so half is 615. Seen from the middle, the formula
// covers -615 to 85 and the slots 183 to 615.
void addHorizontalFormula(PlayArea& area, const Problem& problem) {
    constexpr float kGapBeforeSlots = 98;

    const Ref<Label> formula = quizLabel(textBefore('?', problem.param1), kNumberFontSize);
    const float slotsWidth = slotSpan(problem.answer, kTightSlotPitch) + kDigitSlotWidth;
    const float halfWidth = (formula->width() + kGapBeforeSlots + slotsWidth) / 2;
    area.add(formula, {.at = {kMiddleX - halfWidth, kSlotY}, .anchor = Anchor::MiddleLeft});
    addCentredDigitSlots(area, problem.answer, {kMiddleX + halfWidth - slotsWidth / 2, kSlotY},
                         kTightSlotPitch);
}

void addVerticalFormula(PlayArea& area, Node& box, const Problem& problem) {
    // In the box.
    constexpr Row kUnits{{1398, 849}, {0, -264}};
    constexpr Vec2 kToHigherDigit{-174, 0};
    constexpr Vec2 kSignPlace{906, 578};
    // In the area.
    constexpr Rect kBar{915, 896, 730, 16};
    constexpr Vec2 kOnlySlot{1511, 678};
    constexpr float kShiftForEachFurtherSlot = 241;

    // Any "-" in the formula makes it a difference; everything else is written as a sum. The same
    // sign then splits the operands, so "52 - 17 = ?" gives "52" and "17".
    const char sign = MavoUtil::contains(problem.param1, "-") ? '-' : '+';
    const Texts operands = splitTrimmed(textBefore('=', problem.param1), sign);
    for (std::size_t line = 0; line < operands.size(); ++line) {
        Vec2 place = kUnits.at(line);
        // Digits are set from the units leftwards, which lines up numbers of different length. For
        // "305" on the first line, 5 lies at 1398, 0 at 1224 and 3 at 1050.
        for (const char digit : operands[line] | std::views::reverse) {
            box.add(quizLabel({digit}, kNumberFontSize), {.at = place});
            place += kToHigherDigit;
        }
    }
    box.add(quizLabel({sign}, kNumberFontSize), {.at = kSignPlace});
    area.add(ColorLayer::create(kTextColor, kBar.size), {.at = kBar.origin});

    // The start moves 241 left for each further digit while the slots are 248 apart. One slot lies
    // at 1511, two at 1270 and 1518, so the last one stays nearly under the units.
    const Vec2 firstSlot = kOnlySlot - Vec2{slotSpan(problem.answer, kShiftForEachFurtherSlot), 0};
    addDigitSlots(area, problem.answer, {firstSlot, {kLooseSlotPitch, 0}});
}

// Both sets of widths fill the same 2360 when there are four terms: 4 * 542 plus three gaps of 64,
// or 782 + 3 * 462 plus the same gaps. One term of three characters anywhere switches all the
// boxes to the uneven set, whether or not it is the gap.
float termBoxWidth(const Texts& terms, bool isGap) {
    constexpr float kEven = 542;
    constexpr float kForThreeSlots = 782;
    constexpr float kBesideThreeSlots = 462;
    const auto hasThreeDigits = [](const std::string& term) { return term.size() == 3; };
    if (std::ranges::none_of(terms, hasThreeDigits)) return kEven;
    return isGap ? kForThreeSlots : kBesideThreeSlots;
}

}  // namespace

void createCompareNumberMagnitudesView(PlayArea& area, const Problem& problem) {
    // Whole at 4:3, where the sides are cut, and inside the box's rim, ring and all.
    constexpr Vec2 kSpeakerPlace{240, 1372};
    // The question wraps beside the speaker at the least size of the text, on two lines, which
    // the slots make room for, a little lower than the rules put them.
    constexpr Vec2 kQuestionPlace{kMiddleX + 100, 1368};
    constexpr float kQuestionWidth = 2000;
    constexpr Vec2 kFirstSlot{477, 985};
    constexpr float kSlotGap = 51;
    constexpr CardRow kCards{{472, 503}, {{477, 358}, {536, 0}}};

    area.addQuestionBox(kWideBox);
    area.addSpeaker(area, SpeakerSize::Small, problem.param3, {.at = kSpeakerPlace});
    const Ref<Label> question = questionLabel(problem.param2, kSmallestTextSize);
    // A height of 0 leaves the label free to wrap to as many lines as it needs within the width.
    question->setBox({kQuestionWidth, 0});
    question->setAlignment(Align::Center, VerticalAlign::Center);
    area.add(question, {.at = kQuestionPlace});
    Vec2 place = kFirstSlot;
    for (const std::string& number : MavoUtil::split(problem.answer, kListSeparator)) {
        // Each slot's own width sets where the next one starts. The slots want the numbers in the
        // order of `answer`, while the cards below lie in the order of `param1`.
        place.x += area.addSlot(SlotSize::Math, number, place)->width() + kSlotGap;
    }
    area.addDragCards(MavoUtil::split(problem.param1, kListSeparator), kCards, kNumberFontSize,
                      SlotType::NumberList);
}

void createNumberIdentificationDragView(PlayArea& area, const Problem& problem) {
    area.addQuestionBox(kWideBox);
    // The answer serves twice: as a number for the words that are spoken, and as a string for the
    // slots, one for each character.
    area.createSmallSpeakerView(convertToWords(MavoUtil::stoi(problem.answer)));
    addCentredDigitSlots(area, problem.answer, {kMiddleX, kSlotY}, kLooseSlotPitch);
    createDragButton09Template(area);
}

void createMissingNumberDragView(PlayArea& area, const Problem& problem) {
    constexpr float kBoxGap = 64;

    const Texts terms = splitTrimmed(problem.answer, kListSeparator);
    Rect frame = kLargeBox;
    for (int i = 0; i < std::ssize(terms); ++i) {
        const bool isGap = i == gapIndexOf(problem);
        // The width depends on the term, so it has to be set before the box is made and before the
        // frame's middle or right edge is read.
        frame.size.width = termBoxWidth(terms, isGap);
        Node* box = area.addQuestionBox(frame);
        if (isGap) {
            // Slots take the middle of the frame in the area, the label below takes the middle of
            // the box in the box's own coordinates. Swapping the two would shift them by the box's
            // origin.
            addCentredDigitSlots(area, terms[i], frame.middle(), kLooseSlotPitch);
        } else {
            box->add(quizLabel(terms[i], kNumberFontSize), {.at = box->middle()});
        }
        // With four even boxes the left edges fall at 100, 706, 1312 and 1918.
        frame.origin.x = frame.maxX() + kBoxGap;
    }
    createDragButton09Template(area);
}

void createOperationsDragView(PlayArea& area, const Problem& problem) {
    Node* box = area.addQuestionBox(kLargeBox);
    if (problem.param3 == "vertical") {
        // The vertical form needs the box because its digits and sign are added to it; the
        // horizontal one is placed in the area alone.
        addVerticalFormula(area, *box, problem);
    } else {
        addHorizontalFormula(area, problem);
    }
    createDragButton09Template(area);
}

void createWordProblemView(PlayArea& area, const Problem& problem) {
    constexpr Vec2 kStoryStart{414, 1323};
    constexpr Size kStory{1945, 158};  // a taller story grows downwards
    constexpr Vec2 kSlotsMiddle{kMiddleX, 850};

    area.addQuestionBox(kLargeBox);
    area.createSmallSpeakerView(problem.param2);
    const Ref<Label> story = questionLabel(problem.param1, kSmallestTextSize);
    story->setBox({kStory.width, 0});
    // The label is anchored by its middle, so a tall story is lowered by half its excess to hold
    // its top edge still. At 258 high it drops by 50, and the top stays at 1273 + 129 = 1402. Up
    // to 158 high it is not moved.
    const Vec2 drop{0, std::max(story->height() - kStory.height, 0.0f) / 2};
    area.add(story, {.at = kStoryStart - drop, .anchor = Anchor::MiddleLeft});
    addCentredDigitSlots(area, problem.answer, kSlotsMiddle, kTightSlotPitch);
    createDragButton09Template(area);
}

}  // namespace EggQuiz
