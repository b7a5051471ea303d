// The animal puzzle. Each puzzle's picture shows whole on a framed board while its text is said;
// then its pieces slide out below, and the child drags each one home. The word of the picture
// closes the puzzle, and the next one follows.
#pragma once

#include "core/GameCatalog.h"
#include "games/matching/animalpuzzle/AnimalPiece.h"
#include "games/matching/animalpuzzle/LevelData.h"
#include "toolkit/AnswerLog.h"
#include "toolkit/DurationSheet.h"
#include "toolkit/Fonts.h"
#include "toolkit/ProgressIndicator.h"
#include "toolkit/Tray.h"

class ClippingNode;

class AnimalPuzzleScene : public Layer {
public:
    static constexpr char kPrefix[] = "AnimalPuzzle/";
    static constexpr auto kWordFont = kBoldFont;
    static constexpr Size kGameSize{2560, 1800};
    static constexpr Rect kPuzzleArea{76.5f, 252, 2407, 1296};
    static constexpr Size kFrameSize{2426, 1315};
    static constexpr char kDurations[] = "AnimalPuzzle/Sound/Durations.tsv";
    // Below it, a puzzle without a stencil shows no depth.
    static constexpr int kFirstLevelWithDepth = 17;

    static Ref<Scene> createScene(const std::string& levelID);

    void init();
    void setLevel(int level) { answerLog_.level = level; }

    int currentPuzzle() const { return current_; }
    int puzzleCount() const { return int(puzzles_.size()); }
    const std::vector<AnimalPiece*>& pieces() const { return pieces_; }
    const Node& board() const { return *board_; }

    void loadData(int level);
    Seconds getDuration(const std::string& text) const { return durations_.getDuration(text); }
    void playSound(const std::string& text);

protected:
    void onEnter() override;
    void onEntranceFinished() override { onStart(); }

private:
    void onStart();
    void showPuzzle(int index);
    // Decodes a puzzle's pictures in the background, so that the frame that first shows them does
    // not wait for them.
    void preloadPuzzle(int index) const;
    void createPuzzle(int index);
    void addDepthLayer(const AnimalPuzzle::AnimalPuzzleLevelStruct& puzzle,
                       const std::string& prefix);
    void addPiece(const AnimalPuzzle::AnimalPuzzleLevelStruct& puzzle, const std::string& prefix,
                  int number);
    Node* addWord(const std::string& text);
    TrayLayout fitBoard(const std::vector<Size>& sizes);
    void placeBoard(float share);
    float fullBoardBottom() const;
    std::vector<Rect> trayAreas() const;
    void scatterPieces(Seconds pause);
    void onPieceSnapped(AnimalPiece& piece);
    void onPuzzleComplete();
    void skipOnePiece();

    AnswerLog answerLog_{.game = "AnimalPuzzle"};
    Node* board_ = nullptr;
    Node* snappedLayer_ = nullptr;
    ClippingNode* depthLayer_ = nullptr;
    std::vector<AnimalPiece*> pieces_;
    int snappedCount_ = 0;
    int current_ = 0;
    ProgressIndicator* progress_ = nullptr;
    Node* backButton_ = nullptr;
    std::vector<AnimalPuzzle::AnimalPuzzleLevelStruct> puzzles_;
    DurationSheet durations_{kDurations};
};

class AnimalPuzzleInfo : public VorvinGameInfo {
public:
    std::string getGameName() const override { return "AnimalPuzzle"; }
    std::string getSceneName() const override { return "AnimalPuzzleScene"; }
    Ref<Scene> createScene(const std::string& levelID) const override {
        return AnimalPuzzleScene::createScene(levelID);
    }
    std::vector<std::string> enumerateLevelIDs() const override { return AnimalPuzzle::levelIDs(); }
};
