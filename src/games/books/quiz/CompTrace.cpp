#include "games/books/quiz/CompTrace.h"

#include "engine/Actions.h"
#include "games/books/quiz/CompTraceDepot.h"
#include "locale/GameSoundManager.h"
#include "toolkit/HostPhrase.h"
#include "toolkit/NodeScopeGuard.h"
#include "tracing/TraceScrollView.h"

using zavedorovu::comptrace::MainDepot;
using namespace zavedorovu::tracefield;

namespace {

constexpr HostPhrase kTitle{.en = "Trace the word.",
                            .hi = "शब्द ट्रेस करें।",
                            .ur = "لفظ کو ٹریس کریں.",
                            .bn = "শব্দ ট্রেস করুন",
                            .sw = "Fuatilia neno."};

// The picture stands in the middle of the room between the title's strip and the tops of the
// word's letters: at 1080 it came within 18 of the strip, which stands below the back arrow.
constexpr Size kImageSize{800, 600};
constexpr Vec2 kImageCentre{1280, 1048};
// The lines and the word stand 40 higher than they first did, so that the tail of a letter such
// as "g" keeps clear of the screen's lower edge; the picture above leaves room for it.
constexpr Vec2 kLinesCorner{160, 204};
constexpr float kFieldHeight = 684;
constexpr Vec2 kTraceFieldOffset{0, -520};
// A word longer than the lines slides along them as it is traced, and fades out where their ends
// cut it, over a letter and a little more, so that the part between them does not read as a word of
// its own.
constexpr float kFadedEnds = 320;

// The strokes still to trace stand at 3:1 on the paper, so that the word to follow is seen, and
// still paler than the pencil's ink beside them.
constexpr Color kPaleGrey{145, 143, 138};
constexpr GuidedPen kPencil{.width = 60,
                            .coming = kPaleGrey,
                            .current = kPaleGrey,
                            .ink = {56, 56, 56},
                            .guideWidth = 10,
                            .guide = {156, 206, 167}};

constexpr char kSharedWords[] = "/../Common/word/";  // from a book's folder

constexpr Seconds kSoundDelay = 0.6f;
constexpr Seconds kSuccessSoundTime = 2;
constexpr Seconds kPopupDelay = 1;
// Such a word, once traced, shrinks to show whole on the lines, and stays a moment to be read.
constexpr Seconds kWholeWordTime = 1.4f;

TraceFieldStyle pencilStyle() {
    TraceFieldStyle style = TraceFieldStyle::guided(kPencil);
    style.scrollable = true;
    style.fadedEnds = kFadedEnds;
    return style;
}

}  // namespace

Ref<CompTraceScene> CompTrace::createLayer(ComprehensionScene* host) const {
    const Ref<CompTraceScene> layer = create<CompTraceScene>();
    layer->setHost(host);
    layer->TheProblem.update(CompTraceScene::Problem::parse(layer->problem()));
    layer->OnSuccess = onSuccess_;
    layer->OnFail = onFail_;
    return layer;
}

void CompTraceScene::init() {
    MainDepot().preloadSoundEffects();
    clearInternals();
    refreshChildNodes();
}

void CompTraceScene::clearInternals() {
    TheProblem.callback = [this](const Problem& problem) { applyProblem(problem); };
}

void CompTraceScene::refreshChildNodes() {
    removeAllChildren();
    TheGameNode = add(MainDepot().createGameNode());
    TheImageHolder = TheGameNode->add(
        create<Node>(), {.at = kImageCentre, .anchor = Anchor::Middle, .size = kImageSize});
    TheLinesSprite =
        TheGameNode->add(Sprite::create(MainDepot().asset("/comprehension_tracing_lines.png")),
                         {.at = kLinesCorner, .anchor = Anchor::BottomLeft});
    ComprehensionScene::drawQuestionTitle(kTitle.text(), *TheGameNode);

    // As wide as the writing lines, and clipped to them: a word longer than they are slides along
    // them as it is traced, and is not drawn beyond their ends, over the desk or the window's edge.
    const Ref<TraceField> field = TraceField::createOnPaper(pencilStyle());
    field->ClippingEnabled.update(true);
    TheTraceField = TheGameNode->add(field, {.at = TheGameNode->middle() + kTraceFieldOffset,
                                             .anchor = Anchor::Middle,
                                             .size = {TheLinesSprite->width(), kFieldHeight},
                                             .visible = false});
    TheTraceField->OnTraceWorkFinished = [this](TraceField*) { handleTraceWorkDidFinish(); };
}

void CompTraceScene::applyProblem(const Problem& problem) {
    TheTraceField->assignWork(problem.Text);
    TheImageHolder->removeAllChildren();
    if (problem.Type == Problem::Full) drawSpeaker(problem.SoundFile);
    if (const Ref<Sprite> picture = assets_.pictureIfAny(problem.ImageFile)) {
        TheImageHolder->add(picture, {.at = kImageSize.middle(),
                                      .scale = picture->contentSize().scaleToFit(kImageSize)});
    }
}

void CompTraceScene::drawSpeaker(const std::string& soundFile) {
    if (assets_.find(soundFile).empty()) return;
    ComprehensionScene::drawSoundButton(*TheGameNode)->setOnClick([this] {
        sounds().stopAllEffects();
        playProblemSound();
    });
}

void CompTraceScene::beginTraceWork() {
    TheTraceField->setVisible(true);
    TheLinesSprite->setVisible(true);
    after(
        kSoundDelay, [this] { playProblemSound(); },
        "CompTraceScene::beginTraceWork::soundForWord");
}

void CompTraceScene::playProblemSound() const {
    const Problem& problem = TheProblem.value;
    if (problem.Type == Problem::Short) return MainDepot().soundForWord(problem.Text).play();
    const std::string path = assets_.find(problem.SoundFile);
    if (!path.empty()) sounds().playEffectSoundVoiceOnly(path);
}

void CompTraceScene::handleSuccess() {
    const Problem& problem = TheProblem.value;
    TheTraceField->Enabled.update(false);
    writePlayLog(problem.Text, problem.Text);
    TraceScrollView& view = TheTraceField->scrollView();
    const bool slid = !view.fitsInView();
    view.showTheWholeText();
    if (problem.Type == Problem::Short) {
        if (!slid) return onSolve();
        run(sequence(wait(kWholeWordTime), [this] { onSolve(); }));
        return;
    }
    run(sequence(
        wait(kSoundDelay), [this] { playSuccessSound(); }, wait(kSuccessSoundTime),
        [this] { onSolve(); }));
}

void CompTraceScene::playSuccessSound() const {
    const std::string& name = TheProblem.value.SuccessSoundFile;
    if (name.empty() || !TheComprehensionScene) return;
    const std::string own = assets_.find(name);
    sounds().playEffectSoundVoiceOnly(
        own.empty() ? TheComprehensionScene->bookPath() + kSharedWords + name : own);
}

void CompTraceScene::onSolve() {
    if (TheComprehensionScene) return ProblemLayer::onSolve();
    completeGameAfter(kPopupDelay, OnSuccess);
}

void CompTraceScene::handleFail() {
    const NodeScopeGuard guard(this);
    if (OnFail) OnFail();
}
