// The shape matching game. Pairs of cards lie face up on a green table; the two cards of a pair
// show one shape in two ways: as pictures that differ in colour, size or turn, as a thing of that
// shape, as its name, or as its count of sides or faces. The child drags a card onto its partner
// and lets go: the table dims, the two slide to the middle, the name is said, and they vanish in
// stars. One pair is made at a time.
#pragma once

#include "games/matching/shapematching/Faces.h"
#include "games/matching/shapematching/LevelData.h"
#include "games/matching/shapematching/ShapeMatchingCard.h"
#include "toolkit/AnswerLog.h"
#include "toolkit/DurationSheet.h"
#include "toolkit/GameFrame.h"
#include "toolkit/ProblemBank.h"
#include "toolkit/matching/MatchingBoard.h"

namespace ShapeMatching {

inline constexpr char SOLVE_EFFECT_SOUND[] = "Common/Sounds/Effect/UI_Star_Collected.m4a";
inline constexpr char CARD_MATCHING_EFFECT_SOUND[] = "ShapeMatching/Sound/Train_Slotin.m4a";
inline constexpr char STAR_EFFECT_SOUND[] = "ShapeMatching/Sound/Quiz_Correct.m4a";
inline constexpr char STAR_PARTICLE[] = "ShapeMatching/Particle/star_particle.plist";
inline constexpr char DURATIONS_SHEET[] = "ShapeMatching/Sound/Durations.tsv";

}  // namespace ShapeMatching

// The game reads its own table; its parameters name only the level.
class ShapeMatchingProblemBank : public ProblemBank {
public:
    Json::Value generateParameters(int level) override;
};

class ShapeMatchingScene : public Layer {
public:
    static constexpr Color kTableColor{140, 189, 51, 255};
    // The cloth of that colour, drawn over it.
    static constexpr char kTable[] = "ShapeMatching/Images/matching_shape_table.jpg";
    static constexpr float kNormalScale = 0.8f;
    static constexpr float kLiftScale = 0.9f;
    static constexpr float kWidestName = 580;

    static Ref<Scene> createScene(int level);

    void init();
    void setLevel(int level) { answerLog_.level = level; }

    int currentProblemID() const { return currentProblemID_; }
    bool isLastProblem() const { return currentProblemID_ == worksheet_.lastProblemID(); }
    bool isBusy() const { return busy_; }
    // Every card of the play so far, in the order dealt; made ones are faded.
    const std::vector<ShapeMatchingCard*>& cards() const { return cards_; }
    const Node& gameNode() const { return *frame_.gameNode; }

    virtual void prepareNewGameWithLevel();
    virtual void handleStart() { onStart(); }
    virtual void handlePause() {}
    virtual void handleQuit();
    virtual void handleResume() {}

protected:
    void onEnter() override;
    void onEntranceFinished() override { onStart(); }

private:
    void onStart();
    void initCardList();
    ShapeMatching::CardFaces pickCards(const ShapeMatching::Piece& piece, int index);
    ShapeMatchingCard* createMatchingCard(Vec2 position, int pairIndex, int side,
                                          const std::string& face, int rotation, float scale);
    void fitNames();
    void onSolve();
    void advanceToNextProblem();

    // The play of the cards.
    void setUpBoard();
    void showMadePair(ShapeMatchingCard& card, ShapeMatchingCard& partner);
    void sendToTheMiddle(ShapeMatchingCard& left, ShapeMatchingCard& right, Seconds pause);
    void dimTheTable(int belowZOrder);

    AnswerLog answerLog_{.game = "ShapeMatching"};
    ShapeMatching::LevelData levelData_{ShapeMatching::kTablePath, {}};
    ShapeMatching::Worksheet worksheet_;
    int currentProblemID_ = 0;
    ShapeMatching::Problem problem_;
    DurationSheet durations_{ShapeMatching::DURATIONS_SHEET, {.fallback = 1.0f}};
    ShapeMatching::OptionLists options_;
    std::vector<std::string> problemShapes_;
    bool advancing_ = false;

    float normalScale_ = kNormalScale;
    float liftScale_ = kLiftScale;
    bool busy_ = false;
    Node* dimLayer_ = nullptr;
    std::vector<ShapeMatchingCard*> cards_;

    GameFrame frame_;
    matching::MatchingBoard* board_ = nullptr;  // the cards' parent, which counts the made pairs
};
