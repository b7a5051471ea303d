// The two characters of the reading bird: their states, each a frame animation, and the beaks that
// move while the host plays a sound.
#include <fmt/printf.h>

#include "base/Random.h"
#include "engine/Actions.h"
#include "engine/Animation.h"
#include "games/sentences/readingbird/ReadingBirdScene.h"
#include "host/Host.h"

namespace ReadingBird {

// Indexed by the state's enum value for the debug label, so the order here must follow the enum; a
// state added there needs a name at the same place.
const char* const strCharacter1State[] = {
    "none",     "appear", "idle",       "suggest",    "induceIdle",   "induceHappy", "look",
    "stopLook", "listen", "stopListen", "speakHappy", "speakUnhappy", "dancingA"};
const char* const strCharacter2State[] = {"none", "urgeCharacter", "urgeSentence", "dancingB"};

namespace {

constexpr Seconds kFrameTime = 1.0f / 30;
constexpr Seconds kDanceFrameTime = 1.0f / 24;
constexpr float kShownScale = 4;  // the frames are drawn at a quarter of their size
constexpr float kBirdDrop = 80;
// The 80 added here cancels kBirdDrop, which is subtracted when the bird is placed: 21 - 80 leaves
// it 59 below the middle. The two suggest offsets work the same way and end 32 above and 75 below.
// If kBirdDrop changes, these must change with it.
constexpr Vec2 kAppearOffset{404, -59 + 80};
constexpr Vec2 kSuggestOffsetA{0, 32 + 80};
constexpr Vec2 kSuggestOffsetB{205, -75 + 80};
constexpr float kDanceDrop = 330;
// Straight below the bird the prompter hid the bird's legs and shadow, and the two read as one
// stack; beside it they dance as a pair. Its widest frame reaches 248 left of its middle, and the
// closing popup's ribbon 480 right of the window's: this far aside, the ribbon's end stays clear
// of its head when the popup comes up over the dance.
constexpr float kDanceAside = 780;
constexpr Seconds kInvitationWait = 3;
constexpr Seconds kDanceCallbackDelay = 1;

// The frames of one state: a pattern and its first and last numbers, for the short texts and the
// long ones.
struct Clip {
    const char* pattern;
    int first;
    int last;
};
struct StateFrames {
    Clip a;
    Clip b;
};

// The bird's talking clips, by mood (happy, unhappy) and number.
constexpr StateFrames kTalkClips[2][3] = {
    {{{"speakHappy1_A%04d.png", 1, 10}, {"speakHappy1_B%04d.png", 1, 10}},
     {{"speakHappy2_A%04d.png", 1, 11}, {"speakHappy2_B%04d.png", 1, 11}},
     {{"speakHappy3_A%04d.png", 1, 13}, {"speakHappy3_B%04d.png", 1, 13}}},
    {{{"speakUnhappy1_A%04d.png", 1, 9}, {"speakUnhappy1_B%04d.png", 1, 8}},
     {{"speakUnhappy2_A%04d.png", 1, 6}, {"speakUnhappy2_B%04d.png", 1, 6}},
     {{"speakUnhappy3_A%04d.png", 1, 7}, {"speakUnhappy3_B%04d.png", 1, 6}}},
};
// A single frame, shown while the bird is in a speaking state but no sound is loud enough to move
// its beak.
constexpr StateFrames kHappyStill{{"induceldle_A%04d.png", 1, 1}, {"induceldle_B%04d.png", 1, 1}};
constexpr StateFrames kUnhappyStill{{"speakUnhappy1_A%04d.png", 1, 1},
                                    {"speakUnhappy1_B%04d.png", 1, 1}};
// The prompter's clips are consecutive parts of one numbered strip: 1 to 29 bring it in, 30 is the
// still, 31 to 96 talk and 97 to 114 take it away. Moving one border means moving its neighbour's
// too.
constexpr Clip kUrge{"urgeCharacter%04d.png", 1, 29};
constexpr Clip kUrgeStill{"urgeCharacter%04d.png", 30, 30};
constexpr Clip kUrgeTalk{"urgeCharacter%04d.png", 31, 96};
constexpr Clip kUrgeLeave{"urgeCharacter%04d.png", 97, 114};
constexpr Clip kDance{"dancing%04d.png", 1, 57};

}  // namespace

SpriteFrames ReadingBirdScene::getAnimationInFile(const std::string& pattern, int from,
                                                  int to) const {
    SpriteFrames frames;
    for (int number = from; number <= to; ++number) {
        // A number without a frame in the cache is passed over, so the result may be shorter than
        // the range or even empty. Callers therefore test for empty before they take front().
        if (Ref<SpriteFrame> frame = frameCache().find(fmt::sprintf(pattern, number))) {
            frames.push_back(frame);
        }
    }
    return frames;
}

void ReadingBirdScene::setCharacter1Sprite(const Ref<SpriteFrame>& frame) {
    // A null frame keeps the present picture, but place and scale are set all the same.
    if (frame) _character1->setFrame(frame);
    _character1->setPosition(contentSize().middle() - Vec2{0, kBirdDrop});
    _character1->setScale(kShownScale);
}

void ReadingBirdScene::setCharacter2Sprite(const Ref<SpriteFrame>& frame) {
    // The dance moves this anchor to the middle, so it is set again on each call; otherwise the
    // prompter would stand off its corner after a dance.
    _character2->setAnchor(Anchor::BottomRight);
    if (frame) _character2->setFrame(frame);
    _character2->setPosition({contentSize().width - 1, 0});
    _character2->setScale(kShownScale);
}

// Works in two passes over the state: the first picks the frames, the second decides how they run
// and what becomes of the callback. Between them the bird is put on its first frame, so the new
// pose shows before the animation has advanced.
void ReadingBirdScene::changeCharacter1State(CHARACTER1_STATE state, Callback callback) {
    // This also drops whatever the old state had still to run, including a callback that was
    // waiting for its animation to end.
    _character1->stopAllActions();
    const CHARACTER1_STATE previous = _character1State;
    // The look animation starts at frame 1 after an invitation and further on after other states.
    // For a short text that is 15 frames, half a second, against frames 10 to 15, a fifth of a
    // second.
    const bool wasInducing =
        previous == CHARACTER1_INDUCE_IDLE || previous == CHARACTER1_INDUCE_HAPPY;
    const auto pick = [this](const StateFrames& frames) {
        const Clip& clip = _isShortText ? frames.a : frames.b;
        return getAnimationInFile(clip.pattern, clip.first, clip.last);
    };
    const auto thenCallback = [callback] {
        if (callback) callback();
    };
    SpriteFrames frames;
    Action action;
    switch (state) {
        case CHARACTER1_NONE:
            break;
        case CHARACTER1_APPEAR:
            frames = getAnimationInFile("appear%04d.png", 9, 53);
            break;
        case CHARACTER1_IDLE:
            frames = getAnimationInFile("idle%04d.png", 1, 6);
            break;
        case CHARACTER1_SUGGEST:
            frames = pick({{"suggest_A%04d.png", 1, 27}, {"suggest_B%04d.png", 1, 33}});
            break;
        case CHARACTER1_INDUCE_IDLE:
            frames = pick({{"induceldle_A%04d.png", 1, 18}, {"induceldle_B%04d.png", 1, 19}});
            break;
        case CHARACTER1_INDUCE_HAPPY:
            frames = pick({{"induceHappy_A%04d.png", 1, 18}, {"induceHappy_B%04d.png", 1, 19}});
            break;
        case CHARACTER1_LOOK:
            frames = pick({{"look_A%04d.png", wasInducing ? 1 : 10, 15},
                           {"look_B%04d.png", wasInducing ? 1 : 5, 15}});
            break;
        case CHARACTER1_STOP_LOOK:
            frames = pick({{"stopLook_A%04d.png", 1, 15}, {"stopLook_B%04d.png", 1, 15}});
            break;
        case CHARACTER1_LISTEN:
            frames = pick({{"listen_A%04d.png", 1, 20}, {"listen_B%04d.png", 1, 20}});
            break;
        case CHARACTER1_STOP_LISTEN:
            frames = pick({{"stopListen_A%04d.png", 1, 17}, {"stopListen_B%04d.png", 1, 17}});
            break;
        case CHARACTER1_SPEAK_HAPPY:
            frames = pick(kHappyStill);
            break;
        case CHARACTER1_SPEAK_UNHAPPY:
            frames = pick(kUnhappyStill);
            break;
        case CHARACTER1_DANCING_A:
            frames = getAnimationInFile("dancingA%04d.png", 1, 16);
            break;
    }
    // With no state the sprite keeps its last frame and place, since there is nothing to show
    // instead.
    if (state != CHARACTER1_NONE) {
        setCharacter1Sprite(frames.empty() ? nullptr : frames.front());
        const Vec2 middle = contentSize().middle();
        // setCharacter1Sprite has just put the bird at its usual place, so the states that stand
        // elsewhere must move it afterwards.
        if (state == CHARACTER1_APPEAR)
            _character1->setPosition(middle + kAppearOffset - Vec2{0, kBirdDrop});
        if (state == CHARACTER1_SUGGEST) {
            _character1->setPosition(middle + (_isShortText ? kSuggestOffsetA : kSuggestOffsetB) -
                                     Vec2{0, kBirdDrop});
        }
    }
    switch (state) {
        case CHARACTER1_NONE:
        // The callback is not used here: listening has no end of its own to report, and the empty
        // state has no frames to run.
        case CHARACTER1_LISTEN:
            if (!frames.empty()) _character1->run(animate(frames, kFrameTime));
            break;
        case CHARACTER1_INDUCE_IDLE:
        case CHARACTER1_INDUCE_HAPPY:
            // The callback is handed on to endInvitation, which delays it further, so it does not
            // fire when the frames end.
            _character1->run(sequence(animate(frames, kFrameTime),
                                      [this, callback] { endInvitation(callback); }));
            break;
        case CHARACTER1_SPEAK_HAPPY:
        case CHARACTER1_SPEAK_UNHAPPY:
            // Zero means that the still is showing. The next loud volume then starts a talking
            // clip at once. The callback is not used in the speaking states.
            _talkClip = 0;
            _character1->run(forever(animate(frames, kFrameTime)));
            break;
        case CHARACTER1_DANCING_A:
            _talkClip = 0;
            _character1->run(forever(animate(frames, kDanceFrameTime)));
            // An endless dance never reaches a following step, so the callback runs in a second
            // action beside it, one second after the start.
            _character1->run(sequence(wait(kDanceCallbackDelay), thenCallback));
            break;
        default:
            // The remaining states play once and then call back, so a caller can chain the next
            // state from there.
            _character1->run(sequence(animate(frames, kFrameTime), thenCallback));
            break;
    }
    _character1State = state;
    setDebugLabel(1002, std::string("c1 : ") + strCharacter1State[state]);
}

// The text goes on the card, listening goes on, and the callback waits for the child.
void ReadingBirdScene::endInvitation(Callback callback) {
    setTextQuestion(_currentText);
    resumeListening();
    // The wait runs on the bird itself, so a state change within these 3 seconds cancels the
    // callback. For a short text, 18 frames at 30 a second and the wait make about 3.6 seconds
    // from the start of the invitation.
    _character1->run(sequence(wait(kInvitationWait), [callback] {
        if (callback) callback();
    }));
}

void ReadingBirdScene::changeCharacter2State(CHARACTER2_STATE state, Callback callback) {
    // Also removes a hide() still pending from a leaving prompter, which would otherwise make a
    // newly called one vanish.
    _character2->stopAllActions();
    const bool isUrging = _character2State == CHARACTER2_URGE_CHARACTER ||
                          _character2State == CHARACTER2_URGE_SENTENCE;
    // An urging prompter walks off before it is hidden, and the callback is not used on this path.
    // From the dance it is hidden at once by the setVisible below. The state is already none while
    // it leaves, so volume reports no longer move its beak.
    if (state == CHARACTER2_NONE && isUrging) {
        _character2State = CHARACTER2_NONE;
        const SpriteFrames leaving =
            getAnimationInFile(kUrgeLeave.pattern, kUrgeLeave.first, kUrgeLeave.last);
        setCharacter2Sprite(leaving.empty() ? nullptr : leaving.front());
        _character2->run(sequence(animate(leaving, kFrameTime), hide()));
        return;
    }
    _character2->setVisible(state != CHARACTER2_NONE);
    if (state == CHARACTER2_URGE_CHARACTER || state == CHARACTER2_URGE_SENTENCE) {
        // Cleared so that the first loud volume after the entrance starts the talking clip.
        _isCharacter2Talking = false;
        const SpriteFrames frames = getAnimationInFile(kUrge.pattern, kUrge.first, kUrge.last);
        setCharacter2Sprite(frames.empty() ? nullptr : frames.front());
        _character2->run(sequence(animate(frames, kFrameTime), [callback] {
            if (callback) callback();
        }));
    } else if (state == CHARACTER2_DANCING_B) {
        const SpriteFrames frames = getAnimationInFile(kDance.pattern, kDance.first, kDance.last);
        setCharacter2Sprite(frames.empty() ? nullptr : frames.front());
        // Must follow setCharacter2Sprite, which sets the bottom right anchor and the corner
        // position.
        _character2->setAnchor(Anchor::Middle);
        _character2->setPosition(contentSize().middle() + Vec2{kDanceAside, -kDanceDrop});
        _character2->run(forever(animate(frames, kDanceFrameTime)));
    }
    _character2State = state;
    setDebugLabel(1003, std::string("c2 : ") + strCharacter2State[state]);
}

void ReadingBirdScene::showStill(bool happy) {
    const StateFrames& still = happy ? kHappyStill : kUnhappyStill;
    const Clip& clip = _isShortText ? still.a : still.b;
    const SpriteFrames frames = getAnimationInFile(clip.pattern, clip.first, clip.last);
    _character1->stopAllActions();
    if (!frames.empty()) setCharacter1Sprite(frames.front());
    _character1->run(forever(animate(frames, kFrameTime)));
    // Back to 0, so that the next loud volume report need not wait for a clip to end.
    _talkClip = 0;
}

// Called from two sides: with volume reports, and by each talking clip as it ends. A report during
// a clip only updates _isSilent, and the clip's end acts on it. So if the sound goes quiet halfway
// through an 11-frame clip, the beak finishes the clip, about 0.37 seconds in all, and then rests.
void ReadingBirdScene::changeTalkingAnimation(int volume, bool fromTimer) {
    const auto clipEnd = [this] {
        // kSilenceVolume itself counts as quiet, because the test below is strict. TRIGGER_VOLUME
        // must lie above it for talking to go on from clip to clip.
        changeTalkingAnimation(_isSilent ? kSilenceVolume : TRIGGER_VOLUME, true);
    };
    // The two conditions need different main states, so at most one character talks. In other
    // states a report changes nothing, and a clip that ends there starts no other.
    const bool birdTalks =
        _mainState == MAIN_STATE_LISTEN_RECORD && (_character1State == CHARACTER1_SPEAK_HAPPY ||
                                                   _character1State == CHARACTER1_SPEAK_UNHAPPY);
    const bool prompterTalks =
        (_mainState == MAIN_STATE_WAIT || _mainState == MAIN_STATE_LISTEN_ORIGINAL) &&
        (_character2State == CHARACTER2_URGE_CHARACTER ||
         _character2State == CHARACTER2_URGE_SENTENCE);
    const bool isLoud = volume > kSilenceVolume;
    if (birdTalks) {
        _isSilent = !isLoud;
        const bool happy = _character1State == CHARACTER1_SPEAK_HAPPY;
        if (isLoud && (fromTimer || _talkClip == 0)) {
            // Numbered from 1 because 0 stands for the still; the table index takes the 1 off
            // again.
            _talkClip = randomInt(1, 3);
            const StateFrames& clip = kTalkClips[happy ? 0 : 1][_talkClip - 1];
            const Clip& frames = _isShortText ? clip.a : clip.b;
            const SpriteFrames talk = getAnimationInFile(frames.pattern, frames.first, frames.last);
            _character1->stopAllActions();
            setCharacter1Sprite(talk.empty() ? nullptr : talk.front());
            _character1->run(sequence(animate(talk, kFrameTime), clipEnd));
        } else if (!isLoud && fromTimer && _talkClip != 0) {
            showStill(happy);
        }
    } else if (prompterTalks) {
        _isSilent = !isLoud;
        // A loud report is ignored while the prompter already talks, so its long clip is not
        // started afresh by each one.
        if (isLoud && (fromTimer || !_isCharacter2Talking)) {
            const SpriteFrames talk =
                getAnimationInFile(kUrgeTalk.pattern, kUrgeTalk.first, kUrgeTalk.last);
            _isCharacter2Talking = true;
            _character2->stopAllActions();
            setCharacter2Sprite(talk.empty() ? nullptr : talk.front());
            _character2->run(sequence(animate(talk, kFrameTime), clipEnd));
        } else if (!isLoud && fromTimer && _isCharacter2Talking) {
            const SpriteFrames still =
                getAnimationInFile(kUrgeStill.pattern, kUrgeStill.first, kUrgeStill.last);
            _character2->stopAllActions();
            if (!still.empty()) setCharacter2Sprite(still.front());
            _character2->run(forever(animate(still, kFrameTime)));
            // Lets the next loud report start the talk again without waiting for a clip's end.
            _isCharacter2Talking = false;
        }
    }
}

}  // namespace ReadingBird
