// The tutorial tracing game: a built-in course in which the child learns to move a finger along a
// line. Each problem is a scratch field whose covers come away where the finger has traced; a card
// sound rewards each one, and the dots at the top count them.
#pragma once

#include <vector>

#include "base/Chain.h"
#include "engine/Scene.h"
#include "locale/SoundEffect.h"
#include "toolkit/AnswerLog.h"
#include "toolkit/GameWrapper.h"
#include "toolkit/ProgressIndicator.h"

namespace zavedorovu::tutorialtrace {

class ScratchField;

class TutorialTraceScene : public Scene {
public:
    void init();

    unsigned long workIndex = 0;  // equals the number of problems when all are done
    Chain<int> problemID;
    std::vector<SoundEffect> cardSounds;
    Node* gameNode = nullptr;
    ProgressIndicator* progressIndicator = nullptr;
    ScratchField* scratchField = nullptr;
    Chain<std::vector<int>> problemIDs;
    int levelID = 0;
    GameWrapper::Callback onSuccess;
    GameWrapper::Callback onFail;

protected:
    void onEnter() override;
    void onEntranceFinished() override;

private:
    void clearInternals();
    void refreshChildNodes();
    void addScratchField();
    // So that the next problem comes without a pause.
    void preloadNextProblem() const;

    void prepareFirstWork();
    void prepareNextWork();
    void startTheWork();
    void finishTheWork();
    void handleTraceWorkDidEnd();
    void handleSuccess();
    void handleFail();
    void showCurrentDot();
    AnswerLog answerLog() const;
};

}  // namespace zavedorovu::tutorialtrace

// What the launcher starts: the level's problems in a new scene.
class TutorialTrace : public GameWrapper {
public:
    using GameWrapper::GameWrapper;

    static std::vector<int> getCandidateLevelIDs();
    Ref<zavedorovu::tutorialtrace::TutorialTraceScene> createScene() const;
};
