#include "toolkit/quiz/ChoiceLayouts.h"

#include "base/Random.h"
#include "engine/NineSlice.h"
#include "toolkit/DeviceSpec.h"

namespace quiz {
namespace {

// Rows and columns have room for this many answers, however many there are.
constexpr int kUsualCount = 4;
constexpr Vec2 kAnswersCentre{1280, 800};
constexpr float kCardSpacing = 20;
constexpr float kLongBoxSpacing = 16;

// A picture beside short boxes.
constexpr Vec2 kFramePlace{1070, 540};
constexpr Size kFrameSize{852, 876};
constexpr Size kFrameMargins{76, 76};
constexpr float kFrameCorner = 60;  // its rounded corner and rim, which keep their size
constexpr Vec2 kShortColumnPlace{1130, kFramePlace.y};
constexpr float kShortBoxSpacing = 18;

// A picture beside a grid.
constexpr float kRevisedX = -100;
constexpr float kRevisedY = -180;
constexpr int kMaxNumbersPerLine = 2;
// Two rows of picture cards stand level with the picture beside them, a little smaller, so that
// they keep as clear of the title's strip as of the paper's foot, 40 above the screen's edge:
// from 800 they reached over the strip, and from 740 at their size they stood 3 pixels beneath it
// at 1024 x 768.
constexpr Vec2 kGridPlace{1180, 900 + kRevisedY};
constexpr float kGridScale = 0.95f;

constexpr float lengthOfUsualCount(float item, float spacing) {
    return kUsualCount * item + (kUsualCount - 1) * spacing;
}

}  // namespace

ChoiceLayout::ChoiceLayout(Assets assets, ChoiceJudge judge)
    : assets_(std::move(assets)), judge_(std::move(judge)) {
    setContentSize(kGameSize);
}

void ChoiceLayout::addBoxes(Node& holder, const Answers& answers, bool isLong, float spacing) {
    for (int index = 0; const std::string& answer : shuffled(answers)) {
        const Ref<TextAnswerItem> box = create<TextAnswerItem>(assets_);
        box->initText(answer, isLong);
        addItem(holder, box, {0, -(box->height() + spacing) * index++});
    }
}

void ChoiceLayout::addBoxes(Node& holder, const Answers& answers, Size size, float spacing) {
    for (int index = 0; const std::string& answer : shuffled(answers)) {
        const Ref<TextAnswerItem> box = create<TextAnswerItem>(assets_);
        box->initStretched(answer, size);
        addItem(holder, box, {0, -(box->height() + spacing) * index++});
    }
}

void ChoiceLayout::addCards(Node& holder, const Answers& answers, int columns, float spacing) {
    for (int index = 0; const std::string& answer : shuffled(answers)) {
        const Ref<ImageAnswerItem> card = create<ImageAnswerItem>(assets_);
        card->initImage(answer);
        const auto [row, column] = std::div(index++, columns);
        addItem(holder, card,
                {(card->width() + spacing) * column, -(card->height() + spacing) * row});
    }
}

void ChoiceLayout::addItem(Node& holder, const Ref<AnswerItem>& item, Vec2 offset) {
    item->setLetterByIndex(int(holder.children().size()));
    item->onClick = [this, item = item.get()] { onTap(*item); };
    holder.add(
        item, {.at = holder.contentSize().at(Anchor::TopLeft) + offset, .anchor = Anchor::TopLeft});
}

Node* ChoiceLayout::addFrame(Vec2 place, std::optional<Size> size) {
    const Ref<NineSlice> frame =
        NineSlice::create(assets_.choiceFolder + "comprehention_multiplechoice_img.png");
    if (!frame) return add(create<Node>(), {.at = place, .anchor = Anchor::MiddleRight});
    frame->setCentre(Rect{{}, frame->contentSize()}.grown(-kFrameCorner));
    return add(frame, {.at = place,
                       .anchor = Anchor::MiddleRight,
                       .size = size.value_or(frame->contentSize()),
                       .name = "questionPicture"});
}

void ChoiceLayout::onTap(AnswerItem& item) {
    if (item.state() != AnswerState::Normal) return;
    if (!judge_.isCorrect(item.getId())) return item.setWrong();
    const bool wasSolved = judge_.isSolved();
    judge_.solve(item.getId());
    item.setRight();
    if (!wasSolved && judge_.isSolved() && onSolve) onSolve();
}

// As long as its cards, so that three stand in the middle rather than leave a gap on the right.
void TextAndImageLayer::setAnswers(const Answers& answers) {
    constexpr Size kCard = ImageAnswerItem::kSize;
    const int count = std::min(int(answers.size()), ChoiceJudge::kMaxAnswers);
    const Size row{float(count) * kCard.width + float(std::max(count - 1, 0)) * kCardSpacing,
                   kCard.height};
    row_ = add(create<Node>(), {.at = kAnswersCentre, .anchor = Anchor::Middle, .size = row});
    addCards(*row_, answers, ChoiceJudge::kMaxAnswers, kCardSpacing);
}

void TextAndImageLayer::fitInto(const Rect& band) {
    if (!row_) return;
    row_->setPosition(band.middle());
    row_->setScale(row_->contentSize().scaleToFit(band.size));
}

void TextAndTextLayer::setAnswers(const Answers& answers) {
    constexpr Size kBox = TextAnswerItem::kLongSize;
    constexpr Size kColumn{kBox.width, lengthOfUsualCount(kBox.height, kLongBoxSpacing)};
    Node* column =
        add(create<Node>(), {.at = kAnswersCentre, .anchor = Anchor::Middle, .size = kColumn});
    addBoxes(*column, answers, /*isLong=*/true, kLongBoxSpacing);
}

// The frame takes the picture's shape, so that a wide one is not shown between two bare bands.
void ImageAndTextLayer::setQuestionImage(const std::string& image) {
    const Ref<Sprite> picture = assets_.picture(image);
    if (!picture) return void(addFrame(kFramePlace, kFrameSize));
    const float scale = picture->contentSize().scaleToFit(kFrameSize - kFrameMargins);
    Node* frame = addFrame(kFramePlace, picture->contentSize() * scale + kFrameMargins);
    frame->add(picture, {.at = frame->middle(), .scale = scale});
}

void ImageAndTextLayer::setAnswers(const Answers& answers) {
    constexpr Size kBox = TextAnswerItem::kShortSize;
    constexpr Size kColumn{kBox.width, lengthOfUsualCount(kBox.height, kShortBoxSpacing)};
    Node* column = add(create<Node>(),
                       {.at = kShortColumnPlace, .anchor = Anchor::MiddleLeft, .size = kColumn});
    addBoxes(*column, answers, /*isLong=*/false, kShortBoxSpacing);
}

void ImageAndImageLayer::setQuestionImage(const std::string& image) {
    Node* frame = addFrame(middle() + Vec2{kRevisedX, kRevisedY});
    if (!frame->addIfAny(assets_.picture(image), {.at = frame->middle()})) return;
    frame->add(Sprite::create(assets_.choiceFolder + "comprehention_multiplechoice_img_border.png"),
               {.at = frame->middle()});
}

// The cards stand apart, as a row's do, so that none is taken for a part of the next.
void ImageAndImageLayer::setAnswers(const Answers& answers) {
    constexpr Size kCard = ImageAnswerItem::kSize;
    const int rows = (int(answers.size()) + kMaxNumbersPerLine - 1) / kMaxNumbersPerLine;
    const Size size{kMaxNumbersPerLine * kCard.width + (kMaxNumbersPerLine - 1) * kCardSpacing,
                    float(rows) * kCard.height + float(std::max(rows - 1, 0)) * kCardSpacing};
    Node* grid =
        add(create<Node>(),
            {.at = kGridPlace, .anchor = Anchor::MiddleLeft, .size = size, .scale = kGridScale});
    addCards(*grid, answers, kMaxNumbersPerLine, kCardSpacing);
}

}  // namespace quiz
