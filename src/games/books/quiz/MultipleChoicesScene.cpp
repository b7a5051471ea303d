#include "games/books/quiz/MultipleChoicesScene.h"

#include "core/NativeAlert.h"
#include "toolkit/HostPhrase.h"
#include "toolkit/quiz/QuestionText.h"

namespace ComprehensionTest::MultipleChoices {
namespace {

constexpr HostPhrase kTitle{.en = "Select the correct answer.",
                            .hi = "सही उत्तर का चयन करें।",
                            .ur = "صحیح جواب چنیں۔",
                            .bn = "সঠিক উত্তর নির্বাচন করুন",
                            .sw = "Chagua jibu sahihi."};
constexpr HostPhrase kChooseTitle{.en = "Select the picture to match the text.",
                                  .hi = "पाठ से मिलान करने के लिए चित्र का चयन करें।",
                                  .ur = "متن سے ملنے کے لئے تصویر کا انتخاب کریں.",
                                  .bn = "টেক্সট ম্যাচ করে ছবি নির্বাচন করুন।",
                                  .sw = "Chagua picha ili kuendana na maandishi."};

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
    const HostPhrase& title = quiz::removeChooseMarker(question) ? kChooseTitle : kTitle;
    ComprehensionScene::drawQuestionTitle(title.text(), *gameNode_);
    quiz::addQuestion(*gameNode_, question, {.fontSize = fontSize});
}

void MultipleChoicesScene::onSolve() {
    after(kAdmireTime, [this] { ProblemLayer::onSolve(); });
}

}  // namespace ComprehensionTest::MultipleChoices
