// The reading bird. The child reads a word or a sentence aloud; the host records and scores it,
// and the bird repeats the reading, glad or sorry by the score, before the prompter reads the text
// itself. A child who stays quiet is asked once more, and then the game moves on all the same.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "games/sentences/readingbird/LevelData.h"
#include "games/sentences/readingbird/ListeningCue.h"
#include "host/SpeechReports.h"
#include "toolkit/ProgressIndicator.h"

namespace ReadingBird {

enum MAIN_STATE {
    MAIN_STATE_NONE,
    MAIN_STATE_ENTRANCE,
    MAIN_STATE_WAIT,
    MAIN_STATE_RECORD,
    MAIN_STATE_STOP_RECORD,
    MAIN_STATE_LISTEN_RECORD,
    MAIN_STATE_LISTEN_ORIGINAL,
    MAIN_STATE_COMPLETE,
};

enum CHARACTER1_STATE {
    CHARACTER1_NONE,
    CHARACTER1_APPEAR,
    CHARACTER1_IDLE,
    CHARACTER1_SUGGEST,
    CHARACTER1_INDUCE_IDLE,
    CHARACTER1_INDUCE_HAPPY,
    CHARACTER1_LOOK,
    CHARACTER1_STOP_LOOK,
    CHARACTER1_LISTEN,
    CHARACTER1_STOP_LISTEN,
    CHARACTER1_SPEAK_HAPPY,
    CHARACTER1_SPEAK_UNHAPPY,
    CHARACTER1_DANCING_A,
};

enum CHARACTER2_STATE {
    CHARACTER2_NONE,
    CHARACTER2_URGE_CHARACTER,
    CHARACTER2_URGE_SENTENCE,
    CHARACTER2_DANCING_B,
};

extern const char* const strMainState[];
extern const char* const strCharacter1State[];
extern const char* const strCharacter2State[];

// Set by the developer's chooser under "TRIGGER_VOL"; handed to the host and to the beaks.
extern int TRIGGER_VOLUME;
extern float RECORD_VOLUME_TIMEOUT_SEC;
extern float RECORD_TIMEOUT_SEC;
extern bool isDebug;
extern std::string SDCARD_ROOT_ANDROID;

inline constexpr int kPassMark = 30;
inline constexpr int kSilenceVolume = 40;  // a volume at or below it is quiet

class ReadingBirdScene : public Layer, public SpeechReportReceiver {
public:
    using Callback = std::function<void()>;

    static Ref<Scene> createScene(int level, bool fromOutsideFolder = false);
    static std::vector<int> levelIDsFor(bool fromOutsideFolder, const std::string& root);

    void init();
    void setLevel(int level) { _level = level; }
    void setSdcardData(bool fromOutsideFolder);

    void processOnRecordVolume(int volume) override;
    void processOnRecordScore(int score) override;
    void processOnStopPlayAudio() override;
    void processOnPlayVolume(int volume) override;

    MAIN_STATE mainState() const { return _mainState; }
    CHARACTER1_STATE character1State() const { return _character1State; }
    int currentProblem() const { return _currentProblem; }
    int problemCount() const { return int(_problems.size()); }
    int worksheet() const { return _worksheet; }
    int score() const { return _score; }
    const std::string& shownCardText() const { return _textQuestion->text(); }
    std::string makeWorkPath() const;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void readLevelData(int* worksheetOut);
    void readSpeechData();
    std::string soundPath(const std::string& file) const;

    void changeMainState(MAIN_STATE state);
    void enterWait();
    void invite();
    void afterSecondSilence();
    void processStopLook();
    void changeNextProblem();
    void onStopRecord(float);
    void onStopRecordVolume(float);
    void checkVolume(int volume);
    void setScore(int score);
    void setTextQuestion(const std::string& text);
    // The host's listening, with the cue that shows it.
    void resumeListening();
    void pauseListening();
    void stopListening();
    void setDebugLabel(int tag, const std::string& text);

    SpriteFrames getAnimationInFile(const std::string& pattern, int from, int to) const;
    void setCharacter1Sprite(const Ref<SpriteFrame>& frame);
    void setCharacter2Sprite(const Ref<SpriteFrame>& frame);
    void changeCharacter1State(CHARACTER1_STATE state, Callback callback = {});
    void changeCharacter2State(CHARACTER2_STATE state, Callback callback = {});
    void changeTalkingAnimation(int volume, bool fromTimer);
    void endInvitation(Callback callback);
    void showStill(bool happy);

    int _level = 0;
    int _worksheet = 0;
    int _currentProblem = 0;
    std::vector<Data> _problems;
    std::map<std::string, std::string> _speechMap;
    int _score = -1;
    bool _isSdcard = false;
    MAIN_STATE _mainState = MAIN_STATE_NONE;
    std::string _currentText;
    bool _isShortText = false;
    Sprite* _character1 = nullptr;
    CHARACTER1_STATE _character1State = CHARACTER1_NONE;
    int _talkClip = 0;
    Sprite* _character2 = nullptr;
    CHARACTER2_STATE _character2State = CHARACTER2_NONE;
    bool _isCharacter2Talking = false;
    Label* _textQuestion = nullptr;
    ListeningCue* _listeningCue = nullptr;
    bool _spokeThisProblem = false;
    bool _spokeLastProblem = false;
    bool _isSilent = true;
    int _triggerLevel = 0;
    ProgressIndicator* _progressIndicator = nullptr;
};

}  // namespace ReadingBird
