// The math problems that are answered by tapping one card.
#include "base/MavoUtil.h"
#include "base/Random.h"
#include "games/eggquiz/Style.h"
#include "games/eggquiz/bank/NumberWords.h"
#include "games/eggquiz/views/MathLayout.h"
#include "games/eggquiz/views/Scatter.h"
#include "games/eggquiz/views/Views.h"

namespace EggQuiz {
namespace {

// Builds the math questions whose answer is one tapped card: a box with acorns, ten-frames, a
// picture, numbers or a spoken question, and a row of cards under it. Where things are to be
// counted, their number is read from the problem's answer or from the card's own text, so the
// picture and the answer cannot drift apart. Most helpers add to the box or card they are given
// and use its coordinates, while the views place boxes and cards in the area.
constexpr CardRow kFourCards{{542, 516}, {{371, 350}, {606, 0}}};
const std::string kAcorn = "pretest_math_acorn.png";

void addAnswerCards(PlayArea& area, const Problem& problem) {
    // Cards 542 wide stand 606 apart, so four of them run from 100 to 2460 with gaps of 64, flush
    // with a box that starts at 100 and is 2360 wide.
    area.addCards(splitTrimmed(problem.choices, kListSeparator), kFourCards, kNumberFontSize);
}

// A box with a question in its middle and a speaker that says it. Answers the question's label.
Label* addSpokenQuestion(PlayArea& area, const Rect& frame, const std::string& question,
                         const std::string& speech) {
    Node* box = area.addQuestionBox(frame);
    area.createSmallSpeakerView(speech);
    return box->add(questionLabel(question, kSmallestTextSize), {.at = box->middle()});
}

void createPushButton09Template(PlayArea& area) {
    area.addCards(kDigits, kDigitRow, kDigitFontSize);
}

// Places are the middles of the acorns, in the box's coordinates. They keep a whole acorn away
// from the rim, not half of one, which leaves room for the tilt.
void scatterAcorns(Node& box, int count) {
    constexpr float kSpeakerRoom = 300;
    constexpr float kMostTilt = 60;
    const Size acorn = partSprite(kAcorn)->contentSize();
    // The speaker's room is added to the left edge and taken off the width, so the right edge
    // stays put. With an acorn of 100 by 100 in a box of 2360 by 1012, x runs from 400 to 2260 and
    // y from 100 to 912.
    const Rect field{{acorn.width + kSpeakerRoom, acorn.height},
                     box.contentSize() - acorn * 2 - Size{kSpeakerRoom, 0}};
    for (const Vec2 place : scatterFarApart(count, field)) {
        box.add(partSprite(kAcorn),
                {.at = place, .rotation = randomFloat(-kMostTilt, kMostTilt), .name = "thing"});
    }
}

// Draws `count` dots in frames of ten stacked from the top, the last one perhaps part full. Frames
// hang on one node and dots on their frame, so a single scale shrinks the lot. A count of 0 draws
// nothing.
void addTenFrames(Node& box, int count) {
    constexpr int kDotsInAFrame = 10;
    constexpr float kFrameGap = 10;
    constexpr float kFramePitch = 132 + kFrameGap;
    constexpr float kMarginWhenShrunk = 100;
    constexpr Row kDots{{92, 66}, {146, 0}};

    // Rounds up: 23 dots give 32 / 10 = 3 rows, and 20 give 29 / 10 = 2.
    const int rows = (count + kDotsInAFrame - 1) / kDotsInAFrame;
    Node* frames = box.add(create<Node>(), {.at = box.middle()});
    const float needed = kFramePitch * rows + kFrameGap;
    // In a box 800 high, six rows need 142 * 6 + 10 = 862 and are scaled by 700 / 862, about 0.81.
    // Rows that fit keep their size.
    if (needed > box.height()) frames->setScale((box.height() - kMarginWhenShrunk) / needed);

    Node* frame = nullptr;
    for (int dot = 0; dot < count; ++dot) {
        // True for dot 0 as well, so `frame` is set before the first dot is added to it.
        if (dot % kDotsInAFrame == 0) {
            // Three rows lie at 1, 0 and -1 pitches from the middle, two at 0.5 and -0.5. The
            // float 2 keeps those halves, while `dot / kDotsInAFrame` is meant to be a whole row
            // number.
            const float rowsAboveMiddle = (rows - 1) / 2.0f - dot / kDotsInAFrame;
            frame = frames->add(partSprite("pretest_math_10set_outline.png"),
                                {.at = {0, kFramePitch * rowsAboveMiddle}});
        }
        frame->add(partSprite(kYellowDot), {.at = kDots.at(dot % kDotsInAFrame), .name = "thing"});
    }
}

// Shows a card's number as that many things.
void fillWithObjects(PushButton& card, const std::string& picture, float scale, bool linedUp) {
    constexpr int kColumns = 5;
    constexpr Vec2 kFirstInLine{144, 768};
    constexpr Size kCell{160, 160};
    constexpr Rect kScatterField{150, 150, 630, 630};
    constexpr float kScatterDistance = 120;

    // The card's text must be a number here. It is the only source of the count, so what is shown
    // agrees with what the card stands for.
    const int count = MavoUtil::stoi(card.text());
    std::vector<Vec2> places;
    if (linedUp) {
        for (int i = 0; i < count; ++i) {
            // Rows of five run downwards: item 7 is in column 2 of row 1, at 144 + 320 = 464 and
            // 768 - 160 = 608. The fifth row, which ends with the 25th thing, lies at 128.
            places.push_back(kFirstInLine + gridOffset(i, kColumns, kCell));
        }
    } else {
        places = scatterAtLeastApart(count, kScatterField, kScatterDistance);
    }
    card.hideLabel();
    for (const Vec2 place : places)
        card.add(partSprite(picture), {.at = place, .scale = scale, .name = "thing"});
}

// In the table "_" stands for a line break within a shape's name.
void addShapeNameCards(PlayArea& area, const std::string& choices, float fontSize) {
    // The common size is taken from the names as the table spells them, so this has to come before
    // "_" is turned into a line break.
    const float commonSize =
        getMinFontSize(MavoUtil::split(choices, kListSeparator), fontSize, kFourCards.size);
    Texts names = splitTrimmed(choices, kListSeparator);
    for (std::string& name : names) MavoUtil::replaceAll(name, "_", "\n");
    // The card hands back the text it shows, line breaks included. They are turned into "_" again
    // so that `checkAnswer` gets the table's spelling: "right_triangle" is shown on two lines and
    // checked as one. The handler keeps a reference to the area, which must therefore outlive the
    // cards.
    area.addCards(names, kFourCards, commonSize, [&area](std::string name) {
        MavoUtil::replaceAll(name, "\n", "_");
        area.checkAnswer(name);
    });
}

}  // namespace

void createSingleDigitNumbersView(PlayArea& area, const Problem& problem) {
    Node* box = area.addQuestionBox(kLargeBox);
    area.createSmallSpeakerView(problem.param1);
    // The number of acorns is the answer itself, so the digit to tap is their count.
    scatterAcorns(*box, MavoUtil::stoi(problem.answer));
    createPushButton09Template(area);
}

void createRecognizeNumberView(PlayArea& area, const Problem& problem) {
    Node* box = area.addQuestionBox(kWideBox);
    // The number is spoken and never written in the box; the child finds it on the cards.
    area.addLargeSpeaker(*box, convertToWords(MavoUtil::stoi(problem.answer)));
    addAnswerCards(area, problem);
}

void create2DigitNumbersView(PlayArea& area, const Problem& problem) {
    Node* box = area.addQuestionBox(kWideBox);
    if (!problem.param1.empty()) area.createSmallSpeakerView(problem.param1);
    addTenFrames(*box, MavoUtil::stoi(problem.answer));
    addAnswerCards(area, problem);
}

// With "image" in `param2` the cards grow from 516 to 1000 high to hold things to count. They then
// reach up to 592 + 500 = 1092, so the question moves to a low box that starts at 1156.
void createBiggerAndSmallerView(PlayArea& area, const Problem& problem) {
    constexpr Rect kLowBox{100, 1156, 2360, 324};
    constexpr CardRow kNumberCards{{1148, 516}, {{674, 350}, {1212, 0}}};
    constexpr CardRow kPictureCards{{1148, 1000}, {{674, 592}, {1212, 0}}};
    constexpr float kAcornScale = 0.65f;

    const bool pictured = problem.param2 == "image";
    addSpokenQuestion(area, pictured ? kLowBox : kWideBox, problem.param4, problem.param5);
    const auto cards = area.addCards(MavoUtil::split(problem.choices, kListSeparator),
                                     pictured ? kPictureCards : kNumberCards, kNumberFontSize);
    // The filling below indexes exactly two cards. With any other number the cards keep their
    // written numbers.
    if (!pictured || cards.size() != 2) return;
    const bool linedUp = problem.param3 == "lineup";
    fillWithObjects(*cards[0], kYellowDot, 1, linedUp);
    fillWithObjects(*cards[1], kAcorn, kAcornScale, linedUp);
}

void createBiggestAndSmallestView(PlayArea& area, const Problem& problem) {
    addSpokenQuestion(area, kWideBox, problem.param2, problem.param3);
    addAnswerCards(area, problem);
}

// The left number is anchored by its right end and the right one by its left end, at 1042 and
// 1518, both 238 from 1280. Longer numbers grow outwards and leave the gap between them as it is.
void createUseMagnitudeSymbolsView(PlayArea& area, const Problem& problem) {
    constexpr Vec2 kQuestionStart{404, 1332};
    constexpr Vec2 kLeftNumberEnd{1042, 991};
    constexpr Vec2 kRightNumberStart{1518, 991};
    constexpr Vec2 kGapFoot{kMiddleX, 831};

    area.addQuestionBox(kWideBox);
    area.createSmallSpeakerView(problem.param4);
    area.add(questionLabel(problem.param3, kSmallestTextSize),
             {.at = kQuestionStart, .anchor = Anchor::MiddleLeft});
    area.add(quizLabel(problem.param1, kNumberFontSize),
             {.at = kLeftNumberEnd, .anchor = Anchor::MiddleRight});
    area.add(quizLabel(problem.param2, kNumberFontSize),
             {.at = kRightNumberStart, .anchor = Anchor::MiddleLeft});
    area.add(partSprite(kAnswerGap), {.at = kGapFoot, .anchor = Anchor::MiddleBottom});
    // The signs are fixed, and `choices` is not read for this kind of problem.
    area.addCards({">", "<", "="}, kThreeCards, kNumberFontSize);
}

// Asks in two directions. With "what" in `param1` the box shows the shape and the cards its
// possible names; otherwise the box has just the question and the cards show pictures.
void createShapesView(PlayArea& area, const Problem& problem) {
    constexpr Vec2 kQuestionRise{0, 250};
    constexpr Vec2 kPictureDrop{0, -150};
    constexpr float kNameFontSize = 100;

    Label* question = addSpokenQuestion(area, kWideBox, problem.param2, problem.param3);
    if (problem.param1 == "what") {
        // `addSpokenQuestion` put the label into the box, so its parent is the box. Both places
        // below are therefore in the box's coordinates, the question moving up to clear room for
        // the picture.
        Node& box = *question->parent();
        question->setPosition(box.middle() + kQuestionRise);
        box.add(problemPicture(problem.answer + kPictureExtension),
                {.at = box.middle() + kPictureDrop});
        addShapeNameCards(area, problem.choices, kNameFontSize);
        return;
    }
    const Texts shapes = MavoUtil::split(problem.choices, kListSeparator);
    for (PushButton* card : area.addCards(shapes, kFourCards, kNameFontSize)) card->setImage();
}

}  // namespace EggQuiz
