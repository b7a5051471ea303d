// The sentence bridge. Each bridge carries a sentence with characters left out; the child drags
// each missing character from the wooden keyboard into its slot. A finished bridge lets the car
// drive on to the next one, and after the last it drives away.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/GameCatalog.h"
#include "engine/Scene.h"
#include "games/sentences/sentencebridge/Bridge.h"
#include "games/sentences/sentencebridge/Keyboard.h"
#include "games/sentences/sentencebridge/LevelData.h"
#include "toolkit/DurationSheet.h"
#include "toolkit/ProgressIndicator.h"

// The catalogue's entry for the game. Level IDs are read from the level table itself, so a level
// added there is listed without a change here.
class SentenceBridgeInfo : public VorvinGameInfo {
public:
    std::string getGameName() const override { return "SentenceBridge"; }
    std::string getSceneName() const override { return "SentenceBridgeScene"; }
    Ref<Scene> createScene(const std::string& levelID) const override;
    std::vector<std::string> enumerateLevelIDs() const override;
};

namespace SentenceBridge {

// Holds the state of one level. The node pointers do not own their nodes, which belong to the
// scene's tree: they are set in init or startGame, and the accessors that return references may be
// used only after init.
class SentenceBridgeScene : public Layer {
public:
    static Ref<Scene> createScene(const std::string& levelID);

    void init();
    void setLevel(int level) { level_ = level; }

    void loadDurationsheet();
    float getDuration(const std::string& speechText) const;
    // Looks up the current problem's speech, so loadDurationsheet and the problems must come
    // first.
    float getCurrentDuration() const { return getDuration(problem().speechText); }

    int currentBridge() const { return currentBridge_; }
    int problemCount() const { return int(problems_.size()); }
    // Throws std::out_of_range when currentBridge_ is not an index into the problems, as before
    // they are loaded.
    const SentenceBridgeProblemStruct& problem() const { return problems_.at(currentBridge_); }
    bool isInputEnabled() const { return inputEnabled_; }
    NodeBridgeMain& bridgeMain() const { return *bridgeMain_; }
    NodeBlockMain& blockMain() const { return *blockMain_; }
    // Null once the scene has been left.
    Sprite* speakerButton() const { return speakerButton_; }

protected:
    void onEnter() override { startGame(); }
    void onExit() override;

private:
    void startGame();
    void showBridge(int index);
    void processBlockTouch();
    std::string workPath() const;
    void onCorrectAnswer(NodeBlock& block, int index);
    void onBridgeComplete();
    void onBridgeComplete_step2();
    void makeSpeakerButton(Size size);
    bool touchSpeakerButton(Seconds delay);
    void showSpeakerButton();
    void hideSpeakerButton();
    void createShiningParticle();
    void startParticle(Vec2 world);
    void stopParticle();

    int level_ = 0;
    // Comes with the problems from loadData and goes into the path under which answers are
    // recorded.
    int worksheet_ = 0;
    // Counts from 0; the progress and the work path show it plus one.
    int currentBridge_ = 0;
    std::vector<SentenceBridgeProblemStruct> problems_;
    DurationSheet durations_{kDurationsPath};
    Node* gameNode_ = nullptr;
    NodeBridgeMain* bridgeMain_ = nullptr;
    NodeBlockMain* blockMain_ = nullptr;
    Sprite* speakerButton_ = nullptr;
    Node* particleNode_ = nullptr;
    ProgressIndicator* progressIndicator_ = nullptr;
    // Off until startGame has finished, and during each answer and drive.
    bool inputEnabled_ = false;
    // True from the request to speak until the speech's known length has passed.
    bool speakerPlaying_ = false;
    // True between a permitted touch and the letter's drop or return.
    bool blockDragging_ = false;
};

}  // namespace SentenceBridge
