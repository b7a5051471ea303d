#include "games/digitalquiz/Stage.h"

#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "games/digitalquiz/MainDepot.h"
#include "toolkit/NodeScopeGuard.h"
#include "toolkit/ZaveDorovuBackButton.h"

namespace zavedorovu::digitalquiz {
namespace {

constexpr Seconds kQuestionDelay = 0.2f;
constexpr float kTopInset = 20;
constexpr float kSideInset = 50;
// The back button hangs under the problem's label, clear of the screen's edge and of the label,
// rather than in the very corner, where the label would lie over it.
constexpr Vec2 kBackCorner{30, -150};  // its top-left corner, from the stage's
constexpr float kFunPictureScale = 1.2f;
constexpr float kFunPictureHeight = 3.0f / 5;  // of the stage
constexpr char kGoOnText[] = ">>";

Ref<Label> frameLabel(const std::string& text) {
    const MainDepot depot;
    return Label::create(text, {.font = depot.defaultFont(),
                                .size = depot.defaultFontSize(),
                                .color = depot.defaultFontColor()});
}

}  // namespace

void Stage::init() {
    clearInternals();
    refreshChildNodes();
}

void Stage::clearInternals() {
    setContentSize(MainDepot::gameSize());
    setCascadeOpacity(true);
    problem.callback = [this](const Problem&) { refreshChildNodes(); };
    studentID.callback = [this](const std::string& id) {
        if (studentIDView) studentIDView->setText(id);
    };
    testClock.callback = [this](double seconds) {
        if (testClockView) testClockView->setText(clockText(seconds));
    };
}

void Stage::refreshChildNodes() {
    removeAllChildren();
    const Size size = contentSize();
    const auto backButton = create<HiddenBackButton>();
    backButton->onTrigger = [this] {
        const NodeScopeGuard guard(this);
        ZaveDorovuBackButton::popGameScene();
    };
    add(backButton, {.at = Vec2{0, size.height} + kBackCorner, .anchor = Anchor::TopLeft});

    const float top = size.height - kTopInset;
    problemLabelView = add(frameLabel(problem.value.problemLabel),
                           {.at = {kSideInset, top}, .anchor = Anchor::TopLeft});
    studentIDView = add(frameLabel(studentID.value),
                        {.at = {size.width / 2, top}, .anchor = Anchor::MiddleTop});
    testClockView = add(frameLabel(clockText(testClock.value)),
                        {.at = {size.width - kSideInset, top}, .anchor = Anchor::TopRight});

    const std::string& sound = problem.value.questionSound;
    questionEffect =
        namesSound(sound) ? SoundEffect(MainDepot().soundPath(sound)).preloaded() : SoundEffect();
}

void Stage::onEnter() {
    if (!questionEffect) return;
    run(sequence(wait(kQuestionDelay), [this] {
        if (questionEffect) questionEffect.play();
    }));
}

void Stage::onExit() {
    if (questionEffect) questionEffect.stop();
}

void Stage::handleAnswer(const std::string& answer) {
    const NodeScopeGuard guard(this);
    if (onAnswer) onAnswer(answer);
}

// A row too wide for the stage, as of five large buttons, is made smaller, so that it never runs
// from edge to edge.
template <class Button>
void Stage::addToRow(const Ref<Button>& button, int index, int count, float gap) {
    const float scale = rowScale(count, button->width(), gap, width());
    const float left =
        rowLefts(count, button->width() * scale, gap * scale, width())[std::size_t(index)];
    button->setScale(scale);
    button->onAnswer = [this](const std::string& answer) { handleAnswer(answer); };
    button->enabled.update(false);
    button->setOpacity(MainDepot::opacityForDisabledButton());
    button->stopAllActions();
    Button* held = button.get();
    button->run(sequence(
        wait(problem.value.choiceDelay), [held] { held->enabled.update(true); },
        fadeIn(MainDepot::fadeInDurationForQuizButton())));
    add(button, {.at = {left, kAnswerRowBottom}, .anchor = Anchor::BottomLeft});
}

void Stage::addTextAnswers(const std::vector<std::string>& answers, RowStyle style) {
    const int count = int(answers.size());
    for (int i = 0; i < count; ++i) {
        const auto button = create<AnswerTextButton>(style.size);
        button->text.update(answers[std::size_t(i)]);
        addToRow(button, i, count, style.gap);
    }
}

void Stage::addImageAnswers(const std::vector<std::string>& pictures) {
    const int count = int(pictures.size());
    for (int i = 0; i < count; ++i) {
        const auto button = create<LargeImageButton>();
        button->imageName.update(pictures[std::size_t(i)]);
        addToRow(button, i, count, kSoundRowStyle.gap);
    }
}

void Stage::addNumberRow() {
    const std::vector<std::string> numbers = numberRowTexts(problem.value.choices);
    addTextAnswers(numbers, numberRowStyle(int(numbers.size())));
}

SoundButton* Stage::addSoundButton(SoundButton::SizeKind kind, const Placement& placement,
                                   bool stopsQuestion) {
    const auto button = create<SoundButton>(kind);
    const std::string& sound = problem.value.buttonSound;
    if (namesSound(sound)) button->effect = SoundEffect(MainDepot().soundPath(sound)).preloaded();
    if (stopsQuestion) {
        button->onPlay = [this] { questionEffect.stop(); };
    }
    return add(button, placement);
}

void FunStage::refreshChildNodes() {
    Stage::refreshChildNodes();
    const Size size = contentSize();
    if (!problem.value.choices.empty()) {
        const std::string picture = MainDepot().imagePath(problem.value.choices.front());
        if (const Ref<Sprite> sprite = Sprite::create(picture)) {
            add(sprite, {.at = {size.width / 2, size.height * kFunPictureHeight},
                         .anchor = Anchor::Middle,
                         .scale = kFunPictureScale});
        }
    }
    const auto goOn = create<AnswerTextButton>(AnswerSize::Large);
    goOn->text.update(kGoOnText);
    // The end of a part is always passed with the problem's own answer.
    goOn->onAnswer = [this](const std::string&) { handleAnswer(problem.value.answer); };
    add(goOn, {.at = {size.width / 2, kAnswerRowBottom}, .anchor = Anchor::MiddleBottom});
}

}  // namespace zavedorovu::digitalquiz
