// Line matching: objects on stones, each with one or two dots. The child joins the objects that
// belong together by drawing lines from dot to dot with a finger; a right line grows in colour,
// others shrink back. A game is two boards.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/Action.h"
#include "engine/DrawNode.h"
#include "engine/Sprite.h"
#include "games/arithmetic/linematching/LineMatchingBoard.h"
#include "toolkit/AnswerLog.h"
#include "toolkit/ProblemBank.h"
#include "toolkit/ProgressIndicator.h"

// One object of a board: its picture on a stone and the dots where lines start and end.
class GameObject {
public:
    static constexpr char kWaterDrop[] = "LineMatching/waterdrop.nodes";
    static constexpr char kBoom[] = "LineMatching/Sounds/Boom.m4a";

    // The splash over the stone, not yet added anywhere.
    Ref<Node> getEffectNode() const;
    // Plays the splash on the node, which then removes itself.
    static void effectPlay(Node& node, bool withSound = true);
    void changeObjectTexture() {}

    int index = 0;
    int slot = -1;
    std::string imageName;
    std::string label;
    std::string matchKey;
    Sprite* stone = nullptr;
    Sprite* activeDot = nullptr;
    Sprite* picture = nullptr;
    std::vector<Sprite*> dots;
    std::vector<Vec2> dotSides;
};

// A set of the level file, kept for the game.
struct JsonParseData {
    Json::Value setData;
};

class LineMatchingScene : public Layer, public ProblemBankGame {
public:
    static constexpr int kFreeDot = 1;
    static constexpr int kUsedDot = 0;
    enum LineResult { kNoLine, kRight, kWrong };

    void init();

    void prepareNewGameWithLevel(Json::Value parameters) override;
    void handleQuit() override;
    void handleResume() override;
    void handleAnswerEntered(std::string& answer) override;
    void showHint() override;
    void hideHint() override;

    // For players and tests.
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    int objectCount() const { return objectCount_; }
    int solvedCount() const { return solvedCount_; }
    int setIndex() const { return setIndex_; }
    bool isTouchBusy() const { return isTouchBusy_; }
    bool isListening() const { return isListening_; }
    bool isTutorial() const { return isTutorial_; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    // The board.
    void setProblemInit();
    void setProblem();
    void createBox();
    Rect pondArea() const;
    void createDot();
    void createDrawNode();
    void drawObject();
    void setTutorial();
    void setListening(bool on);

    // A line.
    bool onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    void onTouchEnded(const Touch& touch);
    void onTouchCancelled(const Touch& touch);
    void claim(GameObject& object, int dotIndex, const Touch& touch);
    bool mayStartLine(const Touch& touch);
    void drawLiveLine(Vec2 from, Vec2 to);
    void judge(GameObject& end, Sprite& endDot, Vec2 endSide, Vec2 point);
    void makeLinePoints(Vec2 to, bool withEnd);
    void drawLine();
    void removeLine();
    Seconds playParticleEffect();
    void resultTheorem();
    void changeObjectTexture();
    void checkLevelClearDelay();
    void checkLevelClear();
    void onSkip();
    bool isBoardFull() const;
    int boardEnd() const { return problemCount_ / 2 * (setIndex_ + 1); }

    AnswerLog answerLog_{.game = "LineMatching"};
    ProgressIndicator* progress_ = nullptr;
    Listening touchListener_;
    bool isListening_ = false;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<JsonParseData> sets_;
    std::vector<Vec2> linePoints_;
    std::vector<DrawNode*> innerLineNodes_;
    std::vector<DrawNode*> outerLineNodes_;
    std::vector<Node*> tutorialNodes_;
    std::vector<Node*> problemNodes_;
    int objectCount_ = 0;
    std::string levelFile_;  // for the report of a damaged set
    int problemCount_ = 0;
    int progressMax_ = 0;
    int solvedCount_ = 0;
    int lineResult_ = kNoLine;
    int tutorialSlot_ = 0;
    float pictureScale_ = 1;
    int setIndex_ = 0;
    int lineIndex_ = 0;
    int drawStep_ = 0;
    int skippedBoard_ = -1;
    bool isTutorial_ = false;
    bool isRandomLayout_ = false;
    bool isTouchBusy_ = false;
    // The finger that began the line, until the board changes under it.
    std::optional<int> finger_;
    bool startedAtDot_ = false;
    bool isDrawing_ = false;
    bool startSoundPlayed_ = false;
    Sprite* guideHand_ = nullptr;
    Sprite* background_ = nullptr;
    GameObject* startObject_ = nullptr;
    GameObject* endObject_ = nullptr;
    GameObject* touchedObject_ = nullptr;
    Action hintAction_;
    DrawNode* liveLineNode_ = nullptr;
    DrawNode* innerLineNode_ = nullptr;
    DrawNode* outerLineNode_ = nullptr;
    Color lineColor_;
    Color lineEdge_;
    Vec2 lineStart_;
    Vec2 lineEnd_;
    Vec2 startSide_;
    Vec2 endSide_;
    int workIndex_ = 0;
};
