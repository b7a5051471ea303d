// The word matrix: a board whose rows are headed by first parts of words and whose columns by
// second parts. The child drags each moving block, which carries a row's part and a column's,
// into the cell where they meet; one move line of blocks is shown at a time.
#pragma once

#include <vector>

#include "core/GameCatalog.h"
#include "games/wordbuilding/wordmatrix/LevelData.h"
#include "games/wordbuilding/wordmatrix/WordMatrixBoard.h"
#include "toolkit/AnswerLog.h"
#include "toolkit/GameFrame.h"

class WordMatrixScene : public Layer {
public:
    static Ref<Scene> createScene(const std::string& levelID);

    void init();
    void setLevel(int level) { level_ = level; }

    // Filled when the scene is entered.
    void loadStageData(int* worksheet);

    void checkEnterAnswerBlock(Vec2 worldPosition);
    void checkAnswerWord(Vec2 worldPosition);

    WordMatrixAnswerBlock* selectedBlock() const { return selectedBlock_; }
    void setSelectedBlock(WordMatrixAnswerBlock* block) { selectedBlock_ = block; }
    WordMatrixSlotBlock* pointedBlock() const { return pointedBlock_; }
    void setPointedBlock(WordMatrixSlotBlock* cell) { pointedBlock_ = cell; }
    WordMatrixBlock* soundBlock() const { return soundBlock_; }
    void setSoundBlock(WordMatrixBlock* block) { soundBlock_ = block; }

    int stageIndex() const { return stageIndex_; }
    bool isLastStage() const { return stageIndex_ + 1 >= int(stages_.size()); }
    WordMatrixBlockBoard* board() const { return board_; }
    WordMatrixMoveBlockLine* activeLine() const { return activeLine_; }
    const WORD_MATRIX_DATA_& stage() const { return stages_.at(std::size_t(stageIndex_)); }

protected:
    void onEnter() override;
    void onEntranceFinished() override { startGame(); }
    void onExit() override;

private:
    void setScreenSize();
    void makeStage();
    void hangFurniture();
    void startGame();
    void showMoveBlockPan();
    void gameUpdate();
    bool checkCollideWall(const WordMatrixAnswerBlock& block) const;
    void showParticle(bool on, int zOrder, Vec2 position);
    void endStage();
    void setNextStage();
    void skipStage();

    Node* gameNode_ = nullptr;
    Node* uiNode_ = nullptr;
    float visibleWidth_ = 0;
    float visibleHeight_ = 0;
    float layoutScale_ = 1;
    std::vector<WORD_MATRIX_DATA_> stages_;
    int level_ = 0;
    int worksheet_ = 0;
    int stageIndex_ = 0;
    bool stageEnding_ = false;  // its pause, or the closing popup, is under way
    WordMatrixBlockBoard* board_ = nullptr;
    std::vector<WordMatrixMoveBlockLine*> moveLines_;
    WordMatrixMoveBlockLine* activeLine_ = nullptr;
    SoundEffect clearSound_;
    Ref<Node> particleNode_;
    ZaveDorovuBackButton* backButton_ = nullptr;
    ProgressIndicator* progress_ = nullptr;

    WordMatrixAnswerBlock* selectedBlock_ = nullptr;
    WordMatrixSlotBlock* pointedBlock_ = nullptr;
    WordMatrixBlock* soundBlock_ = nullptr;
};

class WordMatrixInfo : public VorvinGameInfo {
public:
    static int getMaxLevel() { return wordMatrixMaxLevel(); }

    std::string getGameName() const override { return "WordMatrix"; }
    std::string getSceneName() const override { return "WordMatrixScene"; }
    Ref<Scene> createScene(const std::string& levelID) const override {
        return WordMatrixScene::createScene(levelID);
    }
    std::vector<std::string> enumerateLevelIDs() const override;
};
