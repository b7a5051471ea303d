#include "games/digitalquiz/Stage.h"

#include "engine/Actions.h"
#include "engine/NineSlice.h"
#include "engine/Sprite.h"
#include "games/digitalquiz/MainDepot.h"
#include "toolkit/GameFrame.h"
#include "toolkit/NodeScopeGuard.h"
#include "toolkit/ZaveDorovuBackButton.h"

namespace zavedorovu::digitalquiz {
namespace {

constexpr Seconds kQuestionDelay = 0.2f;
// The labels stand in the band of the back arrow, level with its middle: the problem's beside
// it, the child's in the middle and the clock at the right.
constexpr float kLabelGap = 40;      // between the back arrow and the problem's label
constexpr float kSideInset = 50;     // of the clock from the window's right edge
constexpr Size kTagPadding{64, 16};  // around a label on its tag
constexpr char kTag[] = "/ChildNodes/Digital-Quiz_image_tag.png";
constexpr Rect kTagCentre{40, 40, 20, 20};
constexpr float kFunPictureScale = 1.2f;
constexpr float kFunPictureHeight = 3.0f / 5;  // of the stage
constexpr char kGoOnText[] = ">>";

Ref<Label> frameLabel(const std::string& text) {
    const MainDepot depot;
    return Label::create(text, {.font = depot.defaultFont(),
                                .size = depot.defaultFontSize(),
                                .color = depot.defaultFontColor()});
}

// A label's tag takes its size again when its text changes; an empty text has no tag.
void setTaggedText(Label& label, const std::string& text) {
    label.setText(text);
    Node* tag = label.parent();
    if (!tag) return;
    tag->setVisible(!text.empty());
    tag->setContentSize(label.contentSize() + kTagPadding * 2);
    label.setPosition(tag->contentSize().middle());
}

}  // namespace

// A stage is built when it is given its problem, as the scene does at once: building it for no
// problem first cost a third of the frame that brings the next problem on.
void Stage::init() {
    clearInternals();
}

void Stage::clearInternals() {
    setContentSize(MainDepot::gameSize());
    setCascadeOpacity(true);
    problem.callback = [this](const Problem&) { refreshChildNodes(); };
    studentID.callback = [this](const std::string& id) {
        if (studentIDView) setTaggedText(*studentIDView, shownStudentID(id));
    };
    testClock.callback = [this](double seconds) {
        if (testClockView) setTaggedText(*testClockView, clockText(seconds));
    };
}

void Stage::refreshChildNodes() {
    removeAllChildren();
    const auto backButton = create<HiddenBackButton>();
    backButton->onTrigger = [this] {
        const NodeScopeGuard guard(this);
        ZaveDorovuBackButton::popGameScene();
    };
    // Where the toolkit puts the back arrow of every game, and as large.
    const float windowScale = windowArea.size.width / winSize().width;
    const Vec2 corner = windowArea.origin + *backButtonCorner().at * windowScale;
    add(backButton, {.at = corner, .anchor = Anchor::TopLeft, .scale = windowScale});

    const float middle = corner.y - backButton->height() * windowScale / 2;
    const float arrowRight = corner.x + backButton->width() * windowScale;
    problemLabelView = addFrameLabel(problem.value.problemLabel, {arrowRight + kLabelGap, middle},
                                     Anchor::MiddleLeft);
    studentIDView =
        addFrameLabel(shownStudentID(studentID.value), {windowArea.midX(), middle}, Anchor::Middle);
    testClockView = addFrameLabel(clockText(testClock.value),
                                  {windowArea.maxX() - kSideInset, middle}, Anchor::MiddleRight);

    const std::string& sound = problem.value.questionSound;
    questionEffect =
        namesSound(sound) ? SoundEffect(MainDepot().soundPath(sound)).preloaded() : SoundEffect();
}

Label* Stage::addFrameLabel(const std::string& text, Vec2 at, Vec2 anchor) {
    Node* tag = addIfAny(NineSlice::create(MainDepot().asset(kTag), {.centre = kTagCentre}),
                         {.at = at, .anchor = anchor});
    if (!tag) tag = add(create<Node>(), {.at = at, .anchor = anchor});
    tag->setCascadeOpacity(true);  // the label fades with the stage
    Label* label = tag->add(frameLabel(text), {.anchor = Anchor::Middle});
    setTaggedText(*label, text);
    return label;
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
                         .scale = kFunPictureScale,
                         .name = "picture"});
        }
    }
    const auto goOn = create<AnswerTextButton>(AnswerSize::Large);
    goOn->text.update(kGoOnText);
    // The end of a part is always passed with the problem's own answer.
    goOn->onAnswer = [this](const std::string&) { handleAnswer(problem.value.answer); };
    add(goOn, {.at = {size.width / 2, kAnswerRowBottom}, .anchor = Anchor::MiddleBottom});
}

}  // namespace zavedorovu::digitalquiz
