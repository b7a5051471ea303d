/*
 * Makes speaker buttons that say a text when tapped and look pressed while it lasts. The two
 * factories enter a new button in one shared list; a tap silences other sound, sets the listed
 * buttons back through that list, then speaks and starts a timer that releases the button. The
 * timer runs on the length read from the durations sheet in `init`, not on word from the voice.
 */
#include "games/lrcomprehension/LRSoundButton.h"

#include "base/Singleton.h"
#include "engine/Actions.h"
#include "locale/GameSoundManager.h"
#include "locale/VoiceMoldManager.h"
#include "toolkit/DurationSheet.h"

namespace {

constexpr char kFolder[] = "lrcomprehension/common/";
constexpr int kSpeakingTag = 1;
constexpr char kListeningPicture[] = "lrcomprehension/common/comprehension-textbody-listen.png";
constexpr float kListeningGap = 60;  // between the ear and the speaker's face

struct SoundButtonList {
    // Weak, so that the list keeps no button alive after its page is gone.
    std::vector<Weak<LRSoundButton>> buttons;
};

Ref<LRSoundButton> listed(Ref<LRSoundButton> button) {
    if (button) LRSoundButton::soundButtons().push_back(button);
    return button;
}

}  // namespace

Ref<LRSoundButton> LRSoundButton::createLarge(const std::string& soundText) {
    return listed(create<LRSoundButton>(true, soundText));
}

Ref<LRSoundButton> LRSoundButton::createSmall(const std::string& soundText) {
    return listed(create<LRSoundButton>(false, soundText));
}

std::vector<Weak<LRSoundButton>>& LRSoundButton::soundButtons() {
    return singleton<SoundButtonList>().buttons;
}

void LRSoundButton::releaseAll() {
    for (const Weak<LRSoundButton>& button : soundButtons()) {
        // Changes only the flag and the pictures; stopping the sound is left to the caller, as the
        // tap handler does.
        if (LRSoundButton* live = button.get()) live->setPressed(false);
    }
}

bool LRSoundButton::init(bool isLarge, const std::string& text) {
    soundText = text;
    // Looks the length up by `soundText`, which must be set first.
    initData();
    const std::string look = std::string(kFolder) + "comprehension-speaker" + (isLarge ? "-b" : "");
    normalSprite = add(Sprite::create(look + "-normal.png"));
    // Comes before the placing, as `middle()` depends on the size; the tap area follows from it
    // too.
    setContentSize(normalSprite->contentSize());
    normalSprite->setPosition(middle());
    activeSprite = add(Sprite::create(look + "-active.png"), {.at = middle(), .visible = false});
    listenForTaps();
    return true;
}

void LRSoundButton::initData() {
    DurationSheet sheet(kDurationsFile, {.fallback = 0, .trimsNames = true});
    // A text that the sheet lacks gets 0, so its button is released almost at once.
    sheet.loadDurationsheet();
    duration = sheet.getDuration(soundText);
}

void LRSoundButton::listenForTaps() {
    listen({.began = [this](const Touch& touch) {
        if (!parent() || !boundingBox().contains(parent()->toLocal(touch.location))) return false;
        sounds().stopBGM();
        sounds().stopAllEffects();
        // Before `playSound`, or it would release the button just pressed.
        releaseAll();
        playSound();
        return false;  // what lies beneath hears the tap too
    }});
}

void LRSoundButton::playSound() {
    setPressed(true);
    VoiceMoldManager::shared().speak(soundText);
    run(sequence(wait(duration), [this] { setPressed(false); }), kSpeakingTag);
}

void LRSoundButton::setPressed(bool isPressed) {
    pressed = isPressed;
    normalSprite->setVisible(!pressed);
    activeSprite->setVisible(pressed);
}

ListeningStory addListeningStory(Node& holder, const std::string& soundText) {
    const Vec2 middle = holder.middle();
    const Ref<LRSoundButton> speaker = LRSoundButton::createLarge(soundText);
    const Ref<Sprite> ear = Sprite::create(kListeningPicture);
    if (!ear) return {.speaker = holder.add(speaker, {.at = middle, .anchor = Anchor::Middle})};
    // With a speaker of 200, an ear of 140 and the middle at 500, the pair is 400 high: the
    // speaker spans 300 to 500, the ear 560 to 700.
    const float pair = speaker->height() + kListeningGap + ear->height();
    const float speakerMiddle = middle.y - pair / 2 + speaker->height() / 2;
    return {
        .speaker = holder.add(speaker, {.at = {middle.x, speakerMiddle}, .anchor = Anchor::Middle}),
        .picture = holder.add(ear, {.at = {middle.x, middle.y + pair / 2},
                                    .anchor = Anchor::MiddleTop,
                                    .name = "listening"})};
}
