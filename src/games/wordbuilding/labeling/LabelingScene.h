// The labeling game: a picture on a sheet of a spiral notepad, an empty label for each of its
// words, and a column of word cards at the right. The child drags each card onto its label; when
// all are in, the sheet is torn off and the next picture comes.
#pragma once

#include <vector>

#include "core/GameCatalog.h"
#include "games/wordbuilding/labeling/LabelingPiece.h"
#include "games/wordbuilding/labeling/LevelData.h"
#include "games/wordbuilding/labeling/SlotPiece.h"
#include "toolkit/DurationSheet.h"
#include "toolkit/GameFrame.h"

class LabelingScene : public Layer {
public:
    static Ref<Scene> createScene(const std::string& levelID);

    void init();
    void setLevel(int level) { level_ = level; }

    void loadData(int level);
    void loadDurationsheet() { durations_.loadDurationsheet(); }
    Seconds getDuration(const std::string& name) const { return durations_.getDuration(name); }

    const std::vector<LabelingPiece*>& pieces() const { return pieces_; }
    const std::vector<SlotPiece*>& slots() const { return slots_; }
    int currentPuzzle() const { return currentPuzzle_; }
    bool isLastPuzzle() const { return currentPuzzle_ + 1 >= int(puzzles_.size()); }
    // The label of word k.
    SlotPiece& slotOf(int word) const;

protected:
    void onEntranceFinished() override;
    void onExit() override;

private:
    void showPuzzle(int index);
    void createPuzzle(int index);
    void tearOffSheet(const std::string& previousImage);
    Seconds addSlots(const LabelingLevelStruct& puzzle, Seconds delay);
    void addCards(const LabelingLevelStruct& puzzle, Seconds delay);
    void wire(LabelingPiece& card);
    void onCardMoved();
    void onCardSnapped(LabelingPiece& card);
    void blockTouches(int index);
    void unblockTouches();
    void highlightNone();
    int isWithinBoundary() const;
    bool isWrongAnswer(const LabelingPiece& card);
    void sendLog(int userAnswer, int correctAnswer);
    void playSound(const std::string& text);
    void onPuzzleComplete();
    void skip();

    std::vector<LabelingPiece*> pieces_;
    std::vector<SlotPiece*> slots_;  // from the last word to the first
    int level_ = 0;
    int currentPuzzle_ = 0;
    Node* puzzleNode_ = nullptr;
    Node* boardNode_ = nullptr;
    std::vector<LabelingLevelStruct> puzzles_;
    int placedCount_ = 0;
    GameFrame frame_;
    DurationSheet durations_{LabelingSceneSpace::kDurations};
};

class LabelingInfo : public VorvinGameInfo {
public:
    std::string getGameName() const override { return "Labeling"; }
    std::string getSceneName() const override { return "LabelingScene"; }
    Ref<Scene> createScene(const std::string& levelID) const override {
        return LabelingScene::createScene(levelID);
    }
    std::vector<std::string> enumerateLevelIDs() const override { return labelingLevelIDs(); }
};
