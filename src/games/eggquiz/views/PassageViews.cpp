// The literacy problems about a passage: one that is read, one that is heard, one to put in order.
#include "base/MavoUtil.h"
#include "base/Random.h"
#include "games/eggquiz/Style.h"
#include "games/eggquiz/views/Views.h"

namespace EggQuiz {
namespace {

constexpr float kQuestionY = 1352;  // above a column of answers
constexpr float kParagraphAnswersX = 1891.5f;

// With several spoken items the speaker stands beside the question, which makes room for it.
void addParagraphQuestion(PlayArea& area, const std::string& question, bool besideSpeaker) {
    constexpr Size kRoom{1060, 400};
    constexpr float kSpeakerRoom = 140;
    constexpr float kFontSize = 100;
    constexpr float kFontSizeBesideSpeaker = 88;

    const Ref<Label> label = besideSpeaker
                                 ? wrappedLabel(question, kFontSizeBesideSpeaker,
                                                kRoom - Size{kSpeakerRoom, 0}, Align::Left)
                                 : wrappedLabel(question, kFontSize, kRoom);
    const float shift = besideSpeaker ? kSpeakerRoom / 2 : 0;
    area.add(label, {.at = {kParagraphAnswersX + shift, kQuestionY}});
}

// 1, 2 and 3 down the left of the slots, with arrows between them.
// The column of slots, their numbers and the arrows between them stand this much lower than the
// rules put them, so that a card in the first slot keeps clear of the speaker's glow above it.
constexpr float kColumnDrop = 24;

void addOrderMarks(PlayArea& area) {
    constexpr int kCount = 3;
    constexpr Row kNumbers{{194, 1212 - kColumnDrop}, {0, -204}};
    constexpr Row kArrows{{196, 1110 - kColumnDrop}, {0, -205}};
    constexpr float kPointingDown = 90;

    for (int i = 0; i < kCount; ++i) {
        area.add(questionLabel(std::to_string(i + 1), kSmallestTextSize), {.at = kNumbers.at(i)});
    }
    for (int i = 0; i < kCount - 1; ++i) {
        area.add(partSprite(kArrowPicture), {.at = kArrows.at(i), .rotation = kPointingDown});
    }
}

}  // namespace

void createParagraphSentenceView(PlayArea& area, const Problem& problem) {
    constexpr Size kParagraphRoom{0.9f * kLeftBox.size.width, 0.8f * kLeftBox.size.height};
    constexpr float kParagraphFontSize = 80;
    constexpr Vec2 kDropBelowSpeaker{0, -120};
    constexpr Vec2 kSpeakerBesideQuestion{1515, 1237};
    constexpr CardRow kBars{{1137, 320}, {{kParagraphAnswersX, 972}, {0, -360}}};
    constexpr float kRiseWithoutQuestion = 175;

    Node* box = area.addQuestionBox(kLeftBox);
    Vec2 paragraphPlace = box->middle();
    const std::size_t itemCount = MavoUtil::split(problem.param5, kListSeparator).size();
    if (itemCount == 1) {
        area.createSmallSpeakerView(problem.param5);
        paragraphPlace += kDropBelowSpeaker;
    } else if (itemCount > 1) {
        area.createSmallSpeakerView(problem.param5, kSpeakerBesideQuestion);
    }
    box->add(passageLabel(problem.param2, kParagraphFontSize, kParagraphRoom),
             {.at = paragraphPlace});
    addParagraphQuestion(area, problem.param1, itemCount > 1);

    CardRow bars = kBars;
    if (problem.param1.empty()) bars.places.first.y += kRiseWithoutQuestion;
    area.addCards(splitTrimmed(problem.choices, kOptionSeparator), bars, kSmallestTextSize);
}

void createListeningcompSentenceView(PlayArea& area, const Problem& problem) {
    constexpr Rect kNarrowBox{100, 100, 860, 1380};
    constexpr Size kQuestionRoom{1060, 600};
    constexpr CardRow kBars{{1436, 328}, {{1742, 976}, {0, -368}}};
    constexpr float kBarFontSize = 100;

    area.addLargeSpeaker(*area.addQuestionBox(kNarrowBox), problem.param1);
    area.add(wrappedLabel(problem.param2, kSmallestTextSize, kQuestionRoom),
             {.at = {kBars.places.first.x, kQuestionY}});
    const Texts options = splitTrimmed(problem.choices, kOptionSeparator);
    for (PushButton* bar : area.addCards(options, kBars, kBarFontSize)) {
        if (namesPicture(bar->text())) bar->setImage();
    }
}

void createOrderingSentenceView(PlayArea& area, const Problem& problem) {
    constexpr Rect kBox{100, 670, 2360, 810};
    constexpr Vec2 kQuestionPlace{kMiddleX, 1394};
    constexpr Vec2 kSpeakerCorner{380, 1290};  // inside the board, where the other views keep it
    constexpr Row kSlots{{kMiddleX, 1224 - kColumnDrop}, {0, -204}};  // as its numbers, not 212
    constexpr CardRow kCards{{2001, 160}, {{kMiddleX, 536}, {0, -188}}};

    area.addQuestionBox(kBox);
    area.add(questionLabel(problem.param1, kSmallestTextSize), {.at = kQuestionPlace});
    area.createSmallSpeakerView(problem.param2, kSpeakerCorner);
    const Texts sentences = splitTrimmed(problem.answer, kOptionSeparator);
    for (std::size_t i = 0; i < sentences.size(); ++i) {
        area.addSlot(SlotSize::Literacy, sentences[i], kSlots.at(i));
    }
    addOrderMarks(area);

    const Texts options = shuffled(splitTrimmed(problem.choices, kOptionSeparator));
    area.addDragCards(options, kCards, getMinFontSize(options, kSmallestTextSize, kCards.size),
                      SlotType::Sentences);
}

}  // namespace EggQuiz
