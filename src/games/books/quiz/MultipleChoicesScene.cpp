#include "games/books/quiz/MultipleChoicesScene.h"

#include "core/NativeAlert.h"
#include "toolkit/quiz/QuestionText.h"

namespace ComprehensionTest::MultipleChoices {
namespace {

constexpr Vec2 kPictureRowPlace{0, -145};
constexpr Vec2 kTextColumnPlace{0, -194};
constexpr Vec2 kPlaceWithoutText{0, 200};
constexpr Seconds kAdmireTime = 0.5f;

}  // namespace

void MultipleChoicesScene::onEnter() {
    const ProblemData data = ProblemData::parse(problem());
    gameNode_ = addGameNode();
    drawAnswers(data);
    drawQuestion(data.questionText);
}

void MultipleChoicesScene::drawAnswers(const ProblemData& data) {
    quiz::ChoiceLayout* layout = addLayout(data);
    if (!layout) return NativeAlert::show("Error in MulpleChoice data", "answers empty", "OK");
    layout->setQuestionImage(data.questionImage);
    layout->setAnswers(data.answers);
    layout->onSolve = [this] { onSolve(); };
}

quiz::ChoiceLayout* MultipleChoicesScene::addLayout(const ProblemData& data) {
    quiz::ChoiceJudge judge(data.answers, data.correctAnswers);
    judge.onAnswer = std::bind_front(&MultipleChoicesScene::writePlayLog, this);
    switch (data.determineItemType()) {
        case ItemType::TextAndImage:
            return gameNode_->add(create<quiz::TextAndImageLayer>(assets_, judge),
                                  {.at = kPictureRowPlace});
        case ItemType::TextAndText:
            return gameNode_->add(create<quiz::TextAndTextLayer>(assets_, judge),
                                  {.at = kTextColumnPlace});
        case ItemType::ImageAndText:
            return gameNode_->add(create<quiz::ImageAndTextLayer>(assets_, judge),
                                  {.at = data.questionText.empty() ? kPlaceWithoutText : Vec2{}});
        case ItemType::ImageAndImage:
            return gameNode_->add(create<quiz::ImageAndImageLayer>(assets_, judge));
        case ItemType::None:
            break;
    }
    return nullptr;
}

void MultipleChoicesScene::drawQuestion(std::string question) {
    const float fontSize = quiz::questionFontSize(question);
    const HostPhrase& title =
        quiz::removeChooseMarker(question) ? quiz::kChoosePictureTitle : quiz::kChooseAnswerTitle;
    ComprehensionScene::drawQuestionTitle(title.text(), *gameNode_);
    quiz::addQuestion(*gameNode_, question, {.fontSize = fontSize});
}

void MultipleChoicesScene::onSolve() {
    after(kAdmireTime, [this] { ProblemLayer::onSolve(); });
}

}  // namespace ComprehensionTest::MultipleChoices
