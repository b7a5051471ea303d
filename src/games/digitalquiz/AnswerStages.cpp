#include "games/digitalquiz/AnswerStages.h"

#include "engine/RichText.h"
#include "games/digitalquiz/MainDepot.h"
#include "toolkit/GameFrame.h"

namespace zavedorovu::digitalquiz {
namespace {

constexpr float kSpeakerHeight = 2.0f / 3;  // of the stage, where the sentence stands too
// Its top-left corner lies below the band of the back arrow, level with the arrow's left edge,
// so that the two buttons stand apart, though no nearer to the window's side than its margin.
constexpr float kSmallSpeakerDrop = 80;
constexpr float kSentenceFontSize = 300;

Vec2 speakerPlace(const Node& stage) {
    return {stage.width() / 2, stage.height() * kSpeakerHeight};
}

// The number sentence on one line, its gaps in the highlight colour.
Ref<RichText> sentenceView(const std::string& questionText) {
    auto sentence = RichText::create();
    int tag = 0;
    for (const TextRun& run : evenlySpacedRuns(questionText)) {
        sentence->add(
            {.tag = tag++,
             .color = run.isGap ? MainDepot::highlightFontColor() : MainDepot::defaultFontColor(),
             .opacity = kOpaque,
             .text = run.text,
             .font = MainDepot::defaultFont(),
             .size = kSentenceFontSize});
    }
    return sentence;
}

}  // namespace

void SoundToTextStage::refreshChildNodes() {
    Stage::refreshChildNodes();
    addTextAnswers(shuffled(problem.value.choices), kSoundRowStyle);
    soundButton = addSoundButton(SoundButton::SizeKind::Large,
                                 {.at = speakerPlace(*this), .anchor = Anchor::Middle},
                                 /*stopsQuestion=*/true);
}

void SoundToImageStage::refreshChildNodes() {
    Stage::refreshChildNodes();
    addImageAnswers(shuffled(problem.value.choices));
    soundButton = addSoundButton(SoundButton::SizeKind::Large,
                                 {.at = speakerPlace(*this), .anchor = Anchor::Middle},
                                 /*stopsQuestion=*/true);
}

void SoundToNumberStage::refreshChildNodes() {
    Stage::refreshChildNodes();
    addNumberRow();
    soundButton = addSoundButton(SoundButton::SizeKind::Large,
                                 {.at = speakerPlace(*this), .anchor = Anchor::Middle},
                                 /*stopsQuestion=*/true);
}

void TextToNumberStage::refreshChildNodes() {
    Stage::refreshChildNodes();
    questionView = add(sentenceView(problem.value.questionText),
                       {.at = speakerPlace(*this), .anchor = Anchor::Middle});
    addNumberRow();
}

void DotsToNumberStage::refreshChildNodes() {
    Stage::refreshChildNodes();
    // This speaker leaves the question sound playing.
    const float windowScale = windowArea.size.width / winSize().width;
    const Vec2 corner{windowArea.minX() + backButtonCorner().at->x * windowScale,
                      windowFreeArea.maxY() - kSmallSpeakerDrop};
    soundButton =
        addSoundButton(SoundButton::SizeKind::Small, {.at = corner, .anchor = Anchor::TopLeft},
                       /*stopsQuestion=*/false);

    const float speakerHeight = soundButton->height();
    const Vec2 centre = contentSize().middle() + Vec2{0, speakerHeight / 2};
    std::vector<RedDot*> dots;
    for (int i = 0; i < digitalquiz::stoi(problem.value.answer); ++i) {
        dots.push_back(add(create<RedDot>(), {.anchor = Anchor::Middle}));
    }
    if (!dots.empty()) {
        const auto places = dotPlaces(int(dots.size()), dots.front()->contentSize(), centre);
        for (std::size_t i = 0; i < dots.size(); ++i) dots[i]->setPosition(places[i]);
    }
    addNumberRow();
}

}  // namespace zavedorovu::digitalquiz
