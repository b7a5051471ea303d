/*
 * Runs the reading game as a machine of main states, driven from two sides: the callbacks handed
 * to the characters' states, and the host's reports of volume, score and finished playback.
 * Entering the scene loads the problems and starts the entrance. Each problem then goes from
 * waiting through recording and playback to the model reading, or straight to the model reading
 * when the child stays silent. Timers and reports can come late, so their handlers test the
 * current state before they move the game on. enterWait prepares the text, limits and flags that
 * the later states of a problem read.
 */
#include "games/sentences/readingbird/ReadingBirdScene.h"

#include <fmt/format.h>

#include "core/CCAppController.h"
#include "core/StrictLogManager.h"
#include "core/UserManager.h"
#include "engine/Actions.h"
#include "engine/Files.h"
#include "engine/Store.h"
#include "engine/TextureCache.h"
#include "host/Host.h"
#include "locale/GameSoundManager.h"
#include "toolkit/AnswerLog.h"
#include "toolkit/Fonts.h"
#include "toolkit/GameFrame.h"
#include "toolkit/Labels.h"
#include "toolkit/Levels.h"
#include "toolkit/SpeechLayer.h"

namespace ReadingBird {

// Indexed by MAIN_STATE for the debug label, so the names must keep the order and number of that
// enum.
const char* const strMainState[] = {
    "none",          "entrance",        "wait",    "record", "stop_record",
    "listen_record", "listen_original", "complete"};

int TRIGGER_VOLUME = 110;
// The two record limits are starting values: enterWait overwrites them for each problem from the
// length of its text.
float RECORD_VOLUME_TIMEOUT_SEC = 0.3f;
float RECORD_TIMEOUT_SEC = 3;
bool isDebug = false;
std::string SDCARD_ROOT_ANDROID;

namespace {

constexpr char kTriggerKey[] = "TRIGGER_VOL";
constexpr char kBackground[] = "Games/ReadingBird/bg.png";
constexpr char kDropCardSound[] = "Games/ReadingBird/effect/drop_card.m4a";
constexpr char kDancingSound[] = "Games/ReadingBird/effect/dancing.m4a";
constexpr char kButtonSound[] = "Main/Common/Sounds/Effect/SFX_Button.m4a";
constexpr char kRightSound[] = "Common/Sounds/Effect/Result_RightAnswer.m4a";
constexpr char kReadAloud[] = "localized/Games/ReadingBird/effect/readaloud_en.m4a";
constexpr const char* kPopupTextures[] = {
    "Common/Controls/CompletePopup/game_effect_glow.png",
    "Common/Controls/CompletePopup/game_effect_rotatingleft.png",
    "Common/Controls/CompletePopup/game_effect_rotatingright.png"};

constexpr float kTextSize = 260;
constexpr Color kTextColor{65, 64, 62};
constexpr int kTextOpacity = 242;
constexpr Vec2 kTextOffset{-13, -251};
constexpr float kShortTextLargest = 300;
constexpr float kLongTextLargest = 130;
constexpr float kShortTextWidest = 562;
constexpr float kLongTextWidest = 1410;
// The short card's face is about 370 high: a taller line ran its descenders ("g", "y") into the
// card's rim.
constexpr float kShortTextTallest = 290;
// 25 higher than the card's own place for it: the line's room for accents above the letters left
// the word itself low on the card.
constexpr Vec2 kShortTextOffset{-13, -306};
constexpr Vec2 kLongTextOffset{0, -556};
// Beside the bird's head, which turns to it, clear of the card, the shelf and the prompter.
constexpr Vec2 kListeningCueOffset{480, 150};
constexpr float kDebugFontSize = 50;
constexpr Seconds kNextProblemDelay = 1;
constexpr Seconds kPopupDelay = 1.3f;
constexpr char kStopRecordKey[] = "onStopRecord";
constexpr char kStopRecordVolumeKey[] = "onStopRecordVolume";

// init tags its debug labels kMainLabel + index, so these names must stay consecutive and in the
// order of the texts there.
enum DebugLabel { kMainLabel = 1001, kBirdLabel, kPrompterLabel, kTriggerLabel, kScoreLabel };

}  // namespace

Ref<Scene> ReadingBirdScene::createScene(int level, bool fromOutsideFolder) {
    const Ref<ReadingBirdScene> game = create<ReadingBirdScene>();
    // The tag, level and data source are set before the scene is handed out, since onEnter reads
    // the level's rows and soundPath depends on the source.
    game->setTag(kSpeechLayerTag);
    game->setLevel(level);
    game->setSdcardData(fromOutsideFolder);
    return sceneWith(game);
}

std::vector<int> ReadingBirdScene::levelIDsFor(bool, const std::string&) {
    return levelsIn(files::read(kTablePath));  // the tables are always read from the pack
}

void ReadingBirdScene::init() {
    // The present value is passed as the fallback, so without a stored setting the threshold stays
    // as it was.
    TRIGGER_VOLUME = store::getInt(kTriggerKey, TRIGGER_VOLUME);
    isDebug = CCAppController::isDebug();
    const Size size = contentSize();
    add(Sprite::create(kBackground), {.at = size.middle(), .anchor = Anchor::Middle, .size = size});
    addBackButton(*this);
    _mainState = MAIN_STATE_NONE;
    _character1State = CHARACTER1_NONE;
    _character2State = CHARACTER2_NONE;
    _character1 = add(create<Sprite>(), {.name = "bird"});
    _character2 = add(create<Sprite>(), {.name = "helper"});
    _listeningCue = add(create<ListeningCue>(), {.at = size.middle() + kListeningCueOffset});
    _textQuestion = add(MavoUtil::createLabel("", kTextSize, {}, kSystemFont, kTextColor,
                                              Align::Center, VerticalAlign::Center),
                        {.at = size.middle() + kTextOffset, .opacity = kTextOpacity});
    if (isDebug) {
        // In the order of DebugLabel: main state, bird, prompter, trigger volume, score. The last
        // two stay blank until there is a number to show.
        const char* const texts[] = {"main : none", "c1 : none", "c2 : none", "", ""};
        for (int index = 0; index < 5; ++index) {
            add(MavoUtil::createLabel(texts[index], kDebugFontSize, {}, kSystemFont, Color::White),
                {.at = {25, size.height - 300 - 100 * float(index)},
                 .anchor = Anchor::TopLeft,
                 .tag = kMainLabel + index});
        }
    }
    _progressIndicator = addProgressIndicator(*this);
    for (const char* sheet : {"bird_appear",
                              "bird_idle",
                              "bird_suggest_a",
                              "bird_induceIdle_A",
                              "bird_induceHappy_A",
                              "bird_look_A",
                              "bird_stopLook_A",
                              "bird_listen",
                              "bird_stopListen_A",
                              "bird_speakHappy_A",
                              "bird_speakUnhappy_A",
                              "bird_suggest_b_1",
                              "bird_suggest_b_2",
                              "urgeCharacter",
                              "dancingA",
                              "dancing",
                              "bird_induceIdle_B",
                              "bird_induceHappy_B",
                              "bird_look_B",
                              "bird_stopLook_B",
                              "bird_stopListen_B",
                              "bird_speakHappy_B_1",
                              "bird_speakHappy_B_2",
                              "bird_speakUnhappy_B"}) {
        frameCache().addSheet(fmt::format("{}/{}.plist", kGameFolder, sheet));
    }
    for (const char* texture : kPopupTextures) textureCache().load(texture);
    sounds().preloadEffect(kButtonSound);
}

void ReadingBirdScene::setSdcardData(bool fromOutsideFolder) {
    _isSdcard = fromOutsideFolder;
    if (fromOutsideFolder) SDCARD_ROOT_ANDROID = host().getExternalStorageDirectory();
}

void ReadingBirdScene::readLevelData(int* worksheetOut) {
    const DrawnRows drawn =
        readLevelRows(files::read(kTablePath), _level, currentUser().playsAllWorksheets());
    _problems = drawn.rows;
    // A worksheet of 0 means that all are played; the caller's number is then left alone.
    if (drawn.worksheet > 0) *worksheetOut = drawn.worksheet;
}

void ReadingBirdScene::readSpeechData() {
    _speechMap = readSpeechSheet(files::read(kSpeechPath));
}

// The outside folder replaces only the root of the model readings. For "a.m4a" the pack's path is
// "localized/Games/ReadingBird/sound/a.m4a".
std::string ReadingBirdScene::soundPath(const std::string& file) const {
    if (_isSdcard) return fmt::format("{}/{}/sound/{}", SDCARD_ROOT_ANDROID, kGameFolder, file);
    return fmt::format("localized/{}/sound/{}", kGameFolder, file);
}

std::string ReadingBirdScene::makeWorkPath() const {
    return workPath("ReadingBird", _level, _worksheet, _currentProblem);
}

void ReadingBirdScene::onEnter() {
    host().onSetupSpeechRecognition();
    // The rows must be read before the indicator is given its maximum and before the entrance,
    // which leads on to enterWait and its lookup in _problems.
    readLevelData(&_worksheet);
    readSpeechData();
    // Zero means before the first problem: enterWait counts up before it reads a row.
    _currentProblem = 0;
    _progressIndicator->setMax(problemCount());
    _progressIndicator->setCurrent(0);
    changeMainState(MAIN_STATE_ENTRANCE);
}

void ReadingBirdScene::onExit() {
    // Both timers capture this scene, so they are cancelled before the characters and the host's
    // recognition are shut down.
    cancelTimer(kStopRecordKey);
    cancelTimer(kStopRecordVolumeKey);
    changeCharacter1State(CHARACTER1_NONE);
    changeCharacter2State(CHARACTER2_NONE);
    host().onCleanUpSpeechRecognition();
}

void ReadingBirdScene::setDebugLabel(int tag, const std::string& text) {
    if (!isDebug) return;
    if (auto* label = child<Label>(tag)) label->setText(text);
}

void ReadingBirdScene::changeMainState(MAIN_STATE state) {
    // Set before the switch, so that whatever the new state starts already finds it when it asks
    // for the current state.
    _mainState = state;
    // Only a problem that waits for the voice or records it listens; a score can end listening
    // without a call to the host.
    if (state != MAIN_STATE_WAIT && state != MAIN_STATE_RECORD) _listeningCue->setListening(false);
    switch (state) {
        case MAIN_STATE_NONE:
            break;
        case MAIN_STATE_ENTRANCE:
            _spokeThisProblem = _spokeLastProblem = false;
            // The callbacks chain the entrance: appear, then idle, then the wait for the first
            // problem.
            changeCharacter1State(CHARACTER1_APPEAR, [this] {
                changeCharacter1State(CHARACTER1_IDLE,
                                      [this] { changeMainState(MAIN_STATE_WAIT); });
            });
            break;
        case MAIN_STATE_WAIT:
            enterWait();
            break;
        case MAIN_STATE_RECORD:
            _spokeThisProblem = true;
            changeCharacter1State(CHARACTER1_LISTEN);
            changeCharacter2State(CHARACTER2_NONE);
            // The upper limit of a recording, whatever the volume does. The key lets the stop
            // state and onExit cancel it.
            after(
                RECORD_TIMEOUT_SEC, [this] { onStopRecord(0); }, kStopRecordKey);
            break;
        case MAIN_STATE_STOP_RECORD:
            // Either timer may have ended the recording, so the other can still be pending and is
            // cancelled here too.
            cancelTimer(kStopRecordKey);
            cancelTimer(kStopRecordVolumeKey);
            changeCharacter1State(CHARACTER1_STOP_LISTEN, [this] {
                // In the next frame; a score that came meanwhile has moved the game on, and keeps
                // its face.
                _progressIndicator->after(0, [this] {
                    if (_mainState == MAIN_STATE_STOP_RECORD) {
                        changeCharacter1State(CHARACTER1_SPEAK_HAPPY);
                    }
                });
                // This call comes before the deferred change of face above, which waits a frame.
                // The host is told to stop only when the bird's stop-listening state reports back.
                stopListening();
            });
            changeCharacter2State(CHARACTER2_NONE);
            break;
        case MAIN_STATE_LISTEN_RECORD:
            // The pass mark itself counts as passed: 30 gives the happy bird, 29 the unhappy one.
            changeCharacter1State(_score < kPassMark ? CHARACTER1_SPEAK_UNHAPPY
                                                     : CHARACTER1_SPEAK_HAPPY);
            changeCharacter2State(CHARACTER2_NONE);
            host().playPCMAudio();
            break;
        case MAIN_STATE_LISTEN_ORIGINAL: {
            // Carried into the next problem, where it chooses the bird's inviting pose; enterWait
            // clears the flag for the current problem but not this one.
            _spokeLastProblem = _spokeThisProblem;
            _progressIndicator->setCurrent(_currentProblem, /*done=*/true);
            // _currentProblem counts from 1 and the rows from 0, so problem 3 reads row 2.
            const std::string model = soundPath(_problems.at(_currentProblem - 1).soundFile);
            // The path is captured by value because the callback can run after this case has
            // ended. The end of this sound is what leads to the next problem.
            changeCharacter1State(CHARACTER1_LOOK, [model] { host().playAudio(model); });
            changeCharacter2State(CHARACTER2_URGE_SENTENCE);
            break;
        }
        case MAIN_STATE_COMPLETE:
            setTextQuestion("");
            sounds().playEffectSound(kDancingSound);
            changeCharacter1State(CHARACTER1_DANCING_A, [] { completeGameAfter(kPopupDelay); });
            changeCharacter2State(CHARACTER2_DANCING_B);
            break;
    }
    setDebugLabel(kMainLabel, std::string("main : ") + strMainState[state]);
}

void ReadingBirdScene::enterWait() {
    setDebugLabel(kTriggerLabel, "");
    ++_currentProblem;
    _progressIndicator->setCurrent(_currentProblem);
    // Clears the old score; a negative one neither plays the success sound nor enters the answer
    // log.
    setScore(-1);
    _spokeThisProblem = false;
    _triggerLevel = 0;
    const Data& row = _problems.at(_currentProblem - 1);
    _currentText = row.text;
    // setTextQuestion picks its size limits and place by this flag, so it must be set before the
    // card is emptied below.
    _isShortText = isShortText(_currentText);
    const RecordTimes times = recordTimesFor(_currentText);
    // The record timers read these globals when they are started, so they must hold this problem's
    // limits before a recording can begin.
    RECORD_VOLUME_TIMEOUT_SEC = times.silence;
    RECORD_TIMEOUT_SEC = times.longest;
    setTextQuestion("");
    sounds().playEffectSound(kDropCardSound);
    // A sound file without a line in the speech sheet gives the host an empty expected text; the
    // problem is still played.
    const auto found = _speechMap.find(speechKeyOf(row.soundFile));
    host().onStartListening(TRIGGER_VOLUME, kSilenceVolume,
                            found == _speechMap.end() ? std::string() : found->second);
    // The host is started with this problem's settings and paused at once, so listening is not yet
    // open while the card drops and the bird makes its suggestion.
    pauseListening();
    changeCharacter1State(CHARACTER1_SUGGEST, [this] { invite(); });
    changeCharacter2State(CHARACTER2_NONE);
}

// The bird asks for the reading; after a first silence the prompter asks too.
void ReadingBirdScene::invite() {
    sounds().playEffectSound(kButtonSound);
    // A child who spoke in the last problem gets the happy pose. The callback is the first
    // silence: it brings in the prompter, and then the bird looks towards it.
    changeCharacter1State(_spokeLastProblem ? CHARACTER1_INDUCE_HAPPY : CHARACTER1_INDUCE_IDLE,
                          [this] {
                              changeCharacter2State(CHARACTER2_URGE_CHARACTER);
                              changeCharacter1State(CHARACTER1_LOOK, [this] {
                                  // Paused before the request is played, so that the game's own
                                  // voice is not taken for the child's. processStopLook opens
                                  // listening again.
                                  pauseListening();
                                  host().playAudio(kReadAloud);
                              });
                          });
}

// Follows the end of the prompter's spoken request. Once the bird has looked back, listening
// reopens for a second invitation, whose end without a reading is taken as the second silence.
void ReadingBirdScene::processStopLook() {
    changeCharacter1State(CHARACTER1_STOP_LOOK, [this] {
        resumeListening();
        changeCharacter2State(CHARACTER2_NONE);
        changeCharacter1State(_spokeLastProblem ? CHARACTER1_INDUCE_HAPPY : CHARACTER1_INDUCE_IDLE,
                              [this] { afterSecondSilence(); });
    });
}

void ReadingBirdScene::afterSecondSilence() {
    // The state changes before the host is stopped, so a score that arrives from the stop finds
    // the model reading under way and does not redirect the game.
    changeMainState(MAIN_STATE_LISTEN_ORIGINAL);
    stopListening();
}

void ReadingBirdScene::changeNextProblem() {
    changeCharacter2State(CHARACTER2_NONE);
    _character1->run(sequence(wait(kNextProblemDelay), [this] {
        // With five problems, the fifth gives 5 >= 5 and the dance follows; after the fourth the
        // wait starts again and enterWait counts up to 5.
        const bool isLast = _currentProblem >= problemCount();
        changeMainState(isLast ? MAIN_STATE_COMPLETE : MAIN_STATE_WAIT);
    }));
}

// Only the wait starts a recording: a late report of a recording that has ended leaves the
// game where it is.
void ReadingBirdScene::processOnRecordVolume(int volume) {
    if (_mainState == MAIN_STATE_WAIT) {
        setDebugLabel(kTriggerLabel, fmt::format("trigger volume : {}", volume));
        // Kept as the reference for the whole recording: later volumes are judged relative to the
        // one that started it.
        _triggerLevel = volume;
        changeMainState(MAIN_STATE_RECORD);
    }
    // A separate test rather than an else, so the report that starts a recording is also checked
    // by it.
    if (_mainState == MAIN_STATE_RECORD) checkVolume(relativeVolume(volume, _triggerLevel));
}

void ReadingBirdScene::checkVolume(int volume) {
    // A measured 41 is sound and cancels the countdown; 40 is quiet and starts it. A countdown
    // already running is not restarted by further quiet reports, so it measures silence from the
    // first of them.
    if (volume > kSilenceVolume) {
        cancelTimer(kStopRecordVolumeKey);
    } else if (!hasTimer(kStopRecordVolumeKey)) {
        after(
            RECORD_VOLUME_TIMEOUT_SEC, [this] { onStopRecordVolume(0); }, kStopRecordVolumeKey);
    }
}

void ReadingBirdScene::onStopRecord(float) {
    // A score can move the game out of recording while this timer still runs; without the test the
    // timer would pull it back.
    if (_mainState == MAIN_STATE_RECORD) changeMainState(MAIN_STATE_STOP_RECORD);
}

void ReadingBirdScene::onStopRecordVolume(float) {
    if (_mainState == MAIN_STATE_RECORD) changeMainState(MAIN_STATE_STOP_RECORD);
}

void ReadingBirdScene::processOnRecordScore(int score) {
    // Done in every state, so a score that does not move the game on is still stored, logged and,
    // if passed, given its sound.
    setScore(score);
    switch (_mainState) {
        case MAIN_STATE_WAIT:
            // Relies on the order of CHARACTER1_STATE: while the bird appears, idles or makes its
            // suggestion, a score does not end the wait; from the first invitation on it does.
            if (_character1State >= CHARACTER1_INDUCE_IDLE) {
                changeMainState(MAIN_STATE_LISTEN_ORIGINAL);
            }
            break;
        case MAIN_STATE_RECORD:
            // The score came before the recording was closed, so the child's playback is skipped
            // and the model reading follows directly.
            changeMainState(MAIN_STATE_LISTEN_ORIGINAL);
            break;
        case MAIN_STATE_STOP_RECORD:
            // The usual way after a closed recording: the child's own voice is played first, with
            // the bird's face chosen by the score just set.
            changeMainState(MAIN_STATE_LISTEN_RECORD);
            break;
        default:
            break;
    }
}

// The host reports only that a sound ended, so the state tells which one it was. While waiting,
// the prompter's pose marks it as the spoken request; otherwise the child's recording leads to the
// model reading, and the model reading to the next problem.
void ReadingBirdScene::processOnStopPlayAudio() {
    if (_mainState == MAIN_STATE_WAIT && _character2State == CHARACTER2_URGE_CHARACTER) {
        processStopLook();
    } else if (_mainState == MAIN_STATE_LISTEN_RECORD) {
        changeMainState(MAIN_STATE_LISTEN_ORIGINAL);
    } else if (_mainState == MAIN_STATE_LISTEN_ORIGINAL) {
        changeNextProblem();
    }
}

void ReadingBirdScene::processOnPlayVolume(int volume) {
    changeTalkingAnimation(volume, false);
}

void ReadingBirdScene::setScore(int score) {
    _score = score;
    if (score >= kPassMark) sounds().playEffectSound(kRightSound);
    // Zero is a real score and is logged, while -1 means none yet. The work path contains
    // _currentProblem, so a score is logged under the problem current at the time of the call.
    if (score >= 0) {
        StrictLogManager::shared().game_Peek_Answer(
            "ReadingBird", makeWorkPath(), std::to_string(score), std::to_string(kPassMark));
    }
    setDebugLabel(kScoreLabel, score == -1 ? "" : fmt::format("score : {}", score));
}

// These three keep the cue in step with the host; calling the host directly would leave the cue
// showing the wrong thing.
void ReadingBirdScene::resumeListening() {
    host().onResumeListeningAndRecognition();
    _listeningCue->setListening(true);
}

void ReadingBirdScene::pauseListening() {
    host().onPauseListeningAndRecognition();
    _listeningCue->setListening(false);
}

void ReadingBirdScene::stopListening() {
    host().onStopListeningAndRecognition();
    _listeningCue->setListening(false);
}

void ReadingBirdScene::setTextQuestion(const std::string& text) {
    _textQuestion->setText(shownText(text));
    const float widest = _isShortText ? kShortTextWidest : kLongTextWidest;
    // Starts again from the largest size for each text, so a long word does not leave the next one
    // small.
    float size = _isShortText ? kShortTextLargest : kLongTextLargest;
    _textQuestion->setFontSize(size);
    const auto isTooLarge = [&] {
        return _textQuestion->width() > widest ||
               (_isShortText && _textQuestion->height() > kShortTextTallest);
    };
    while (isTooLarge() && size > 1) _textQuestion->setFontSize(--size);
    const Vec2 offset = _isShortText ? kShortTextOffset : kLongTextOffset;
    _textQuestion->setPosition(contentSize().middle() + offset);
}

}  // namespace ReadingBird
