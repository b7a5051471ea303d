/*
 * A press turns the text into one timed action sequence: light on, each item spoken and waited
 * out, light off, onFinished called. The waits come from the problem bank's durations, not from
 * the voice itself. A sequence that is stopped never reaches finish(), so onFinished does not run.
 */
#include "games/eggquiz/widgets/Speaker.h"

#include "base/MavoUtil.h"
#include "engine/Actions.h"
#include "games/eggquiz/Style.h"
#include "games/eggquiz/bank/ProblemBank.h"
#include "locale/VoiceMoldManager.h"
#include "toolkit/touch/Listeners.h"

namespace EggQuiz {
namespace {

constexpr Seconds kGapBetweenItems = 1;
constexpr int kPlayTag = 1;

Ref<NineSlice> icon(const char* state, SpeakerSize size) {
    const char* suffix = size == SpeakerSize::Small ? "-s" : "";
    return partSlices(fmt::format("pretest-speaker-{}{}.png", state, suffix));
}

}  // namespace

void Speaker::init(SpeakerSize size) {
    normalSprite_ = add(icon("normal", size));
    apply({.anchor = Anchor::Middle, .size = normalSprite_->contentSize(), .name = "speaker"});
    normalSprite_->setPosition(middle());
    activeSprite_ = add(icon("active", size), {.at = middle(), .visible = false});

    listenToTouchDown(*this, [this] { setPressed(0); });
}

void Speaker::setPressed(Seconds delay) {
    const Texts items = MavoUtil::split(fileName_, kListSeparator);
    if (pressDisabled_ || items.empty()) return;

    std::vector<Action> score{wait(delay), [this] { setLit(true); }};
    for (const std::string& item : items) {
        // Compared by address, so a repeated text still gets its gap. With items of 2 and 3
        // seconds and no delay, the second starts at 3 and the light goes out at 6.
        if (&item != &items.front()) score.push_back(wait(kGapBetweenItems));
        // `item` is copied, since `items` is gone when this runs.
        score.push_back([item] { VoiceMoldManager::shared().speak(item); });
        score.push_back(wait(ProblemBank::getInstance().getDuration(item)));
    }
    score.push_back([this] { finish(); });

    stopPlaying();
    run(sequence(std::move(score)), kPlayTag);
}

void Speaker::stopPlaying() {
    stopActions(kPlayTag);
}

void Speaker::setLit(bool lit) {
    activeSprite_->setVisible(lit);
    normalSprite_->setVisible(!lit);
}

void Speaker::finish() {
    setLit(false);
    if (onFinished) onFinished();
}

}  // namespace EggQuiz
