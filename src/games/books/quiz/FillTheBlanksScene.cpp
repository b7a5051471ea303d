/*
 * Builds the page of a sentence with gaps from the parsed lines of its problem, and hands over to
 * the quiz when the board is solved. Entering creates the board first, because the title, the
 * sound button and the illustration are all hung on the node that adding it returns. Answers and
 * the solution come back through the callbacks that `addBoard` sets.
 */
#include "games/books/quiz/FillTheBlanksScene.h"

#include "games/books/quiz/ProblemData.h"
#include "locale/GameSoundManager.h"
#include "toolkit/quiz/BlanksBoard.h"
#include "toolkit/quiz/QuestionText.h"

namespace ComprehensionTest::FillTheBlanks {
namespace {

// Filling the blanks starts its instruction further into the strip than the other problems do.
constexpr float kTitleShift = 50;

constexpr Vec2 kPageCentre{1580, 900};
constexpr float kPageWidth = 1300;

constexpr Vec2 kIllustrationPlace{880, 950};
constexpr float kIllustrationScale = 0.7f;
constexpr float kIllustrationMargin = 16;

}  // namespace

void FillTheBlanksScene::onEnter() {
    const ProblemData data = ProblemData::parse(problem());
    assets_.addTray(*this, {.depth = quiz::BlanksBoard::kTrayDepth});
    contentNode_ =
        addBoard(create<quiz::BlanksBoard>(assets_, data.sentence, kPageCentre, kPageWidth));
    ComprehensionScene::drawQuestionTitle(quiz::kFillBlanksTitle.text(), *contentNode_,
                                          kTitleShift);
    drawSpeaker(data.soundFile);
    drawIllustration(data.imageFile);
}

void FillTheBlanksScene::drawSpeaker(const std::string& soundFile) {
    const std::string path = assets_.find(soundFile);
    // A sound that isn't found leaves the page without a speaker button.
    if (path.empty()) return;
    // The path is captured by value because the handler outlives this function.
    ComprehensionScene::drawSoundButton(*contentNode_)->setOnClick([path] {
        sounds().playEffectSoundVoiceOnly(path);
    });
}

void FillTheBlanksScene::drawIllustration(const std::string& imageFile) {
    const std::string prefix = assets_.cardFolder + "comprehension_illustration_";
    Node* shadow =
        contentNode_->add(Sprite::create(prefix + "shadow.png"), {.at = kIllustrationPlace,
                                                                  .anchor = Anchor::MiddleRight,
                                                                  .scale = kIllustrationScale,
                                                                  .name = "illustration"});
    const Ref<Sprite> picture = assets_.picture(imageFile);
    // Without a picture the shadow stays, but gets no frame.
    if (!picture) return;
    // The margin is in the shadow's own units, so at a scale of 0.7 its 16 show as about 11.
    const Rect room = Rect{{}, shadow->contentSize()}.grown(-kIllustrationMargin);
    shadow->add(picture, {.at = room.at(Anchor::MiddleTop),
                          .anchor = Anchor::MiddleTop,
                          .scale = picture->contentSize().scaleToFit(room.size)});
    shadow->add(Sprite::create(prefix + "frame.png"), {.at = shadow->middle()});
}

void FillTheBlanksScene::onSolve() {
    // Silence comes before the base class's step, so that a sound which the quiz starts on solving
    // isn't cut off here.
    sounds().stopBGM();
    sounds().stopAllEffects();
    ProblemLayer::onSolve();
}

}  // namespace ComprehensionTest::FillTheBlanks
