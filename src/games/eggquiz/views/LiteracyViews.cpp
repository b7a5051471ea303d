// The literacy problems that have a question box above three word cards or three sentence bars.
#include "base/MavoUtil.h"
#include "games/eggquiz/Style.h"
#include "games/eggquiz/views/Views.h"

namespace EggQuiz {
namespace {

// Builds each literacy question by filling a box in the upper part of the area and then laying the
// options below it. The box gets a speaker, a word, a picture, a sentence or a row of three items,
// taken from the problem's `param` fields; `param5` goes to the speaker wherever a view makes one.
// The options come from `choices` and end in one of two templates, three cards or three bars.
// Nothing is kept between calls: a view reads the problem and leaves its nodes in the area.
constexpr Rect kShortBox{100, 860, 2360, 620};
constexpr Size kSentenceRoom{1600, 600};
constexpr float kLargeFontSize = 152;
constexpr float kPlainFontSize = 100;
constexpr float kPictureShare = 0.8f;

// An option such as "c+at" shows its parts on small cards of their own.
void spellOnLetterCards(PushButton& card) {
    // "c+at" gives "c" at x 287 and "at" one step of 170 further on, at 457.
    constexpr Row kLetterCards{{287, 272}, {170, 0}};
    // This hides the label but not the text, which is split on the next line.
    card.hideLabel();
    const Texts parts = MavoUtil::split(card.text(), '+');
    for (std::size_t i = 0; i < parts.size(); ++i) {
        Node* letterCard =
            card.add(partSprite("egg_quiz_cards_blank.png"), {.at = kLetterCards.at(i)});
        letterCard->add(quizLabel(parts[i], kLargeFontSize), {.at = letterCard->middle()});
    }
}

// The text of an option decides how its card looks. A "+" is looked for first, so an option that
// has one is spelled out in parts and never tried as a picture name. An option that is neither
// stays a plain label in `fontSize`.
void createPushButtonC3WTemplate(PlayArea& area, const Problem& problem, float fontSize) {
    const Texts options = splitTrimmed(problem.choices, kOptionSeparator);
    for (PushButton* card : area.addCards(options, kThreeCards, fontSize)) {
        if (MavoUtil::contains(card->text(), "+")) {
            spellOnLetterCards(*card);
        } else if (namesPicture(card->text())) {
            // The picture takes the label's place, while the card's text goes on holding the
            // picture's name.
            card->hideLabel();
            addFittedPicture(*card, card->text(), kPictureShare, card->middle());
        }
    }
}

// The bars are 208 high and 248 apart, which leaves 40 between them. The first reaches up to 692 +
// 104 = 796, so it stays 64 below a box whose lower edge is at 860, as that of `kShortBox` is.
void createPushButtonC3STemplate(PlayArea& area, const Problem& problem, float fontSize) {
    constexpr CardRow kBars{{2360, 208}, {{kMiddleX, 692}, {0, -248}}};
    const Texts options = splitTrimmed(problem.choices, kOptionSeparator);
    // One size is worked out from all the options together, so that the bars match each other.
    area.addCards(options, kBars, getMinFontSize(options, fontSize, kBars.size));
}

// Answers the frame's width.
float addSequenceItem(PlayArea& area, const std::string& item, Vec2 place) {
    constexpr float kMarkScale = 0.95f;
    constexpr float kFramedShare = 0.88f;
    constexpr Size kTextRoom{438, 288};

    // The frame is added for every kind of item, even one that will hide it, because its width is
    // what moves the caller on to the next place.
    Node* frame = area.add(partSprite("pretest_picture_withoutbg.png"), {.at = place});
    if (item == "?") {
        frame->setVisible(false);
        // The blank goes into the area and not into the frame, which has just been hidden.
        area.add(partSprite("pretest_filltheblank.png"), {.at = place, .scale = kMarkScale});
    } else if (namesPicture(item)) {
        addFittedPicture(*frame, item, kFramedShare, frame->middle());
    } else {
        area.add(passageLabel(item, kSmallestTextSize, kTextRoom), {.at = place});
    }
    return frame->width();
}

// Items advance by the frame's own width plus 101, arrows by the arrow's width plus 538, so the
// two rows run separately and agree only through these figures. A frame or arrow picture of
// another width needs new ones.
void createSequenceTemplate(PlayArea& area, const Texts& items, float y) {
    constexpr float kFirstFrameX = 661;
    constexpr float kFrameGap = 101;
    constexpr float kFirstArrowX = 981;
    constexpr float kArrowGap = 538;

    Vec2 place{kFirstFrameX, y};
    for (const std::string& item : items) place.x += addSequenceItem(area, item, place) + kFrameGap;
    place.x = kFirstArrowX;
    // Counting from 1 gives one arrow fewer than there are items. It also draws none for an empty
    // list, where `size() - 1` would wrap round to a huge number.
    for (std::size_t arrow = 1; arrow < items.size(); ++arrow) {
        place.x += area.add(partSprite(kArrowPicture), {.at = place})->width() + kArrowGap;
    }
}

// `y` is in the area's coordinates, not the box's, so it has to be chosen together with `frame`.
// The speaker is left out when it has nothing to say.
void addSequenceQuestion(PlayArea& area, const Problem& problem, const Rect& frame, float y) {
    area.addQuestionBox(frame);
    if (!problem.param5.empty()) area.createSmallSpeakerView(problem.param5);
    // An empty middle item becomes "?", which `addSequenceItem` draws as the blank to fill.
    const std::string middle = problem.param3.empty() ? "?" : problem.param3;
    createSequenceTemplate(area, {problem.param2, middle, problem.param4}, y);
}

void addSentenceQuestion(PlayArea& area, const Problem& problem, const Rect& frame,
                         float fontSize) {
    Node* box = area.addQuestionBox(frame);
    area.createSmallSpeakerView(problem.param5);
    box->add(wrappedLabel(problem.param2, fontSize, kSentenceRoom), {.at = box->middle()});
}

// Centres the picture and the word as one group. The word is made first because its width is
// needed: at 300 wide, half the group is (400 + 100 + 300) / 2 = 400, so the picture covers -400
// to 0 from the middle and the word 100 to 400.
void addPictureBesideWord(Node& box, const std::string& pictureName, const std::string& text) {
    constexpr float kPictureWidth = 400;
    constexpr float kGap = 100;

    const Ref<Sprite> picture = problemPicture(pictureName);
    const Ref<Label> word = quizLabel(text, kLargeFontSize);
    const Vec2 half{(kPictureWidth + kGap + word->width()) / 2, 0};
    // The scale fits the width alone, and the height follows the picture's shape: one that is 800
    // wide is halved.
    box.add(picture, {.at = box.middle() - half,
                      .anchor = Anchor::MiddleLeft,
                      .scale = kPictureWidth / picture->width()});
    box.add(word, {.at = box.middle() + half, .anchor = Anchor::MiddleRight});
}

}  // namespace

void createSoundonlyWordView(PlayArea& area, const Problem& problem) {
    area.addLargeSpeaker(*area.addQuestionBox(kWideBox), problem.param5);
    createPushButtonC3WTemplate(area, problem, kLargeFontSize);
}

void createWordWordView(PlayArea& area, const Problem& problem) {
    constexpr float kWordFontSize = 224;
    Node* box = area.addQuestionBox(kWideBox);
    if (!problem.param5.empty()) area.createSmallSpeakerView(problem.param5);
    box->add(quizLabel(problem.param2, kWordFontSize), {.at = box->middle()});
    createPushButtonC3WTemplate(area, problem, kLargeFontSize);
}

// `param2` names the picture in both cases; `param1` is an optional word to stand beside it.
// Without the word the picture is fitted to a share of the box, with it to a fixed width.
void createImageWordView(PlayArea& area, const Problem& problem) {
    Node* box = area.addQuestionBox(kWideBox);
    if (problem.param1.empty()) {
        addFittedPicture(*box, problem.param2, kPictureShare, box->middle());
    } else {
        addPictureBesideWord(*box, problem.param2, problem.param1);
    }
    createPushButtonC3WTemplate(area, problem, kPlainFontSize);
}

void createSentenceWordView(PlayArea& area, const Problem& problem) {
    // This box reaches down to 680 where `kShortBox` stops at 860; the sentence above word cards
    // is set in a different size from the one above bars.
    constexpr Rect kTallBox{100, 680, 2360, 808};
    addSentenceQuestion(area, problem, kTallBox, kSmallestTextSize);
    createPushButtonC3WTemplate(area, problem, kPlainFontSize);
}

void createSentenceSentenceView(PlayArea& area, const Problem& problem) {
    addSentenceQuestion(area, problem, kShortBox, kPlainFontSize);
    createPushButtonC3STemplate(area, problem, kPlainFontSize);
}

void createImageSentenceView(PlayArea& area, const Problem& problem) {
    Node* box = area.addQuestionBox(kShortBox);
    area.createSmallSpeakerView(problem.param5);
    addFittedPicture(*box, problem.param2, kPictureShare, box->middle());
    createPushButtonC3STemplate(area, problem, kPlainFontSize);
}

void createSoundonlySentenceView(PlayArea& area, const Problem& problem) {
    area.addLargeSpeaker(*area.addQuestionBox(kShortBox), problem.param5);
    createPushButtonC3STemplate(area, problem, kPlainFontSize);
}

void createImageseqImageView(PlayArea& area, const Problem& problem) {
    constexpr float kSequenceY = 1079;
    addSequenceQuestion(area, problem, kWideBox, kSequenceY);
    createPushButtonC3WTemplate(area, problem, kLargeFontSize);
}

void createImageseqSentenceView(PlayArea& area, const Problem& problem) {
    // Close to the middle height of `kShortBox`, 860 + 620 / 2 = 1170. If the box moves, this has
    // to move with it.
    constexpr float kSequenceY = 1168;
    addSequenceQuestion(area, problem, kShortBox, kSequenceY);
    createPushButtonC3STemplate(area, problem, kSmallestTextSize);
}

}  // namespace EggQuiz
