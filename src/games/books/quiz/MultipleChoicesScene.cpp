/*
 * Lays out a question with its answers and turns the page shortly after the layout reports a
 * solution. The data choose one of four answer layouts, and a judge that writes answers to the
 * play log goes with it. The question is drawn after the answers, and a row of picture answers is
 * then fitted to the room that the question leaves.
 */
#include "games/books/quiz/MultipleChoicesScene.h"

#include "core/NativeAlert.h"
#include "toolkit/quiz/QuestionText.h"

namespace ComprehensionTest::MultipleChoices {
namespace {

// A row of pictures fills the room between the question and the paper's lower edge, and keeps
// this far from them and from the paper's sides.
constexpr float kPictureRowMargin = 80;
constexpr float kPictureRowSide = 160;
constexpr Vec2 kTextColumnPlace{0, -194};
constexpr Vec2 kPlaceWithoutText{0, 200};
constexpr Seconds kAdmireTime = 0.5f;

}  // namespace

void MultipleChoicesScene::onEnter() {
    const ProblemData data = ProblemData::parse(problem());
    gameNode_ = addGameNode();
    drawAnswers(data);
    const Node* question = drawQuestion(data.questionText);
    // Of the layouts, this is the one fitted here. The cast also gives null when there are no
    // answers and `answers_` is null.
    if (auto* row = dynamic_cast<quiz::TextAndImageLayer*>(answers_)) {
        const float top = lowestLetters(*question) - kPictureRowMargin;
        const float bottom = ComprehensionScene::kPaperFoot + kPictureRowMargin;
        // The rectangle is an origin and a size, so the side margin is taken off the width twice:
        // a node 2560 wide would leave 2560 - 320 = 2240.
        row->fitInto(
            {{kPictureRowSide, bottom}, {gameNode_->width() - 2 * kPictureRowSide, top - bottom}});
    }
}

// In the game node: a question's block is taller than the lines that it holds.
float MultipleChoicesScene::lowestLetters(const Node& question) const {
    // Heights grow upwards, so the search starts at the block's top edge and only goes down.
    // Labels with their lower edges at 1250 and 1180 give 1180, and a block without labels gives
    // its top.
    float lowest = question.boundingBox().maxY();
    // A `std::function`, because the lambda has to call itself for the children, at whatever depth
    // the labels are.
    std::function<void(const Node&)> visit = [&](const Node& node) {
        if (dynamic_cast<const Label*>(&node)) {
            lowest = std::min(lowest, gameNode_->toLocal(node.toWorld({})).y);
        }
        for (const Ref<Node>& child : node.children()) visit(*child);
    };
    visit(question);
    return lowest;
}

void MultipleChoicesScene::drawAnswers(const ProblemData& data) {
    quiz::ChoiceLayout* layout = answers_ = addLayout(data);
    // `answers_` stays null here, and `onEnter` still goes on to draw the question.
    if (!layout) return NativeAlert::show("Error in MulpleChoice data", "answers empty", "OK");
    layout->setQuestionImage(data.questionImage);
    layout->setAnswers(data.answers);
    layout->onSolve = [this] { onSolve(); };
}

quiz::ChoiceLayout* MultipleChoicesScene::addLayout(const ProblemData& data) {
    quiz::ChoiceJudge judge(data.answers, data.correctAnswers);
    // Bound before the judge goes to a layout, so that the answers are logged under this layer's
    // work path.
    judge.onAnswer = std::bind_front(&MultipleChoicesScene::writePlayLog, this);
    switch (data.determineItemType()) {
        case ItemType::TextAndImage:
            return gameNode_->add(create<quiz::TextAndImageLayer>(assets_, judge));
        case ItemType::TextAndText:
            return gameNode_->add(create<quiz::TextAndTextLayer>(assets_, judge),
                                  {.at = kTextColumnPlace});
        case ItemType::ImageAndText:
            // Without words above it, the layout moves up by 200.
            return gameNode_->add(create<quiz::ImageAndTextLayer>(assets_, judge),
                                  {.at = data.questionText.empty() ? kPlaceWithoutText : Vec2{}});
        case ItemType::ImageAndImage:
            return gameNode_->add(create<quiz::ImageAndImageLayer>(assets_, judge));
        case ItemType::None:
            break;
    }
    return nullptr;
}

const Node* MultipleChoicesScene::drawQuestion(std::string question) {
    // Measured on the text as it came, before the marker is looked for. The parameter is a copy,
    // so changing it leaves the parsed data alone.
    const float fontSize = quiz::questionFontSize(question);
    const HostPhrase& title =
        quiz::removeChooseMarker(question) ? quiz::kChoosePictureTitle : quiz::kChooseAnswerTitle;
    ComprehensionScene::drawQuestionTitle(title.text(), *gameNode_);
    return quiz::addQuestion(*gameNode_, question, {.fontSize = fontSize});
}

void MultipleChoicesScene::onSolve() {
    // The wait leaves the finished answers in view. The base class compares the problem's index
    // when the time is up, so a quiz that has moved on meanwhile isn't turned a second time.
    after(kAdmireTime, [this] { ProblemLayer::onSolve(); });
}

}  // namespace ComprehensionTest::MultipleChoices
