/*
 * Runs one play of a level as a chain of timed steps. StartGame puts up a problem, a tapped sign
 * goes through onSelect to Success or Fail, Success leads by way of NextGame back to StartGame,
 * and EndGame closes the play once the queue is empty. The layer decides and keeps the time, while
 * forEachNode takes the animal, the two cells and the three signs through the same steps. A step
 * keeps its name in busySteps_ while it lasts, and signs count only while that set is empty.
 */
#include "games/shop/feedingtime/FeedingTimeLayer.h"

#include "base/ContentError.h"
#include "base/Random.h"
#include "engine/Actions.h"
#include "toolkit/GameFrame.h"

namespace zavedorovu::feedingtime {
namespace {

constexpr char kBackground[] = "FeedingTime/whichisbigger_rsc_bg.png";
constexpr char kLeftPlank[] = "FeedingTime/whichisbigger_rsc_wood_left.png";
constexpr char kRightPlank[] = "FeedingTime/whichisbigger_rsc_wood_right.png";
constexpr char kGrass[] = "FeedingTime/whichisbigger_rsc_grass.png";
constexpr const char* kAnimals[] = {"FeedingTime/Croc/Croc.skeleton",
                                    "FeedingTime/Frog/Frog.skeleton",
                                    "FeedingTime/Hippo/Hippo.skeleton"};

// From the middle of the window, whatever its shape. In a 4:3 window the crates come within about
// 20 of its sides, and a row of four fruits on them within 25, which is as wide as the crates are
// drawn to hold them: both stand whole there, clear of the back arrow, so they keep these places
// rather than a margin of the window's.
constexpr Vec2 kLeftCell{-927, 220};
constexpr Vec2 kLeftPlankPlace{-899, -7};
constexpr Vec2 kRightPlankPlace{886, -7};
constexpr float kSignsX = 773;
constexpr float kSignsY = -526;
constexpr float kDotsDrop = 10;  // below the top edge, beyond the dots' own height

// Wide enough for the window, and never narrower than it.
void stretchToWidth(Node& picture, float width) {
    // The height keeps its scale of 1, so a picture set against the top or bottom edge stays
    // there: 2000 wide in a window of 2400 is scaled by 1.2 across.
    if (picture.width() < width) picture.setScale(width / picture.width(), 1);
}

}  // namespace

Ref<Scene> FeedingTimeLayer::createScene(int level) {
    const Ref<FeedingTimeLayer> layer = create<FeedingTimeLayer>();
    // initUI makes the nodes and loads the table, and fillQueue looks up the level, so both must
    // be in place before StartGame.
    layer->initUI();
    layer->level = level;
    layer->StartGame();
    const Ref<Scene> scene = sceneWith(layer);
    scene->setName("FeedingTimeScene");
    return scene;
}

// Reads the table afresh and needs no layer. Missing columns are not looked at here but when a
// play starts.
std::vector<int> FeedingTimeLayer::getLevels() {
    return FeedingTimeTable::defaultData().levels();
}

void FeedingTimeLayer::initUI() {
    setName("FeedingTimeLayer");
    const Size window = winSize();
    const Vec2 c = Vec2(window.width, window.height) / 2;
    if (Sprite* sky = addIfAny(Sprite::create(kBackground), {.name = "BG1"})) {
        sky->setPosition({c.x, window.height - sky->height() / 2});
        stretchToWidth(*sky, window.width);
    }
    center_ = add(create<FTCenterNode>(), {.at = c, .name = "centerNode"});
    // The cells get their parent and place here, before SetData, because showNumbers measures its
    // room from both.
    cells_[FTCellNode::Left] = add(create<FTCellNode>(), {.at = c + kLeftCell, .name = "leftNode"});
    cells_[FTCellNode::Right] =
        add(create<FTCellNode>(), {.at = c + Vec2(-kLeftCell.x, kLeftCell.y), .name = "rightNode"});
    addIfAny(Sprite::create(kLeftPlank), {.at = c + kLeftPlankPlace, .name = "BG1"});
    addIfAny(Sprite::create(kRightPlank), {.at = c + kRightPlankPlace, .name = "BG1"});
    if (Sprite* grass = addIfAny(Sprite::create(kGrass), {.name = "BG2"})) {
        grass->setPosition({c.x, grass->height() / 2});
        stretchToWidth(*grass, window.width);
    }
    const auto addSign = [&](Relation kind, float x, const char* name) {
        // Filed under the number of its Relation, not in the order of adding, so that sign(kind)
        // finds it: Smaller is added second but lies at index 2.
        signs_[int(kind)] =
            add(create<FTRelationNode>(), {.at = c + Vec2(x, kSignsY), .name = name});
    };
    addSign(Relation::Larger, -kSignsX, "lagerNode");
    addSign(Relation::Smaller, kSignsX, "smallerNode");
    addSign(Relation::Equal, 0, "equalNode");
    gameNodes_ = {center_,
                  cells_[FTCellNode::Left],
                  cells_[FTCellNode::Right],
                  sign(Relation::Larger),
                  sign(Relation::Smaller),
                  sign(Relation::Equal)};

    addBackButton(*this);
    progressIndicator_ = addProgressIndicator(*this);
    progressIndicator_->setPosition(progressIndicator_->position() - Vec2(0, kDotsDrop));
    // A skip goes on without the feeding; on the last problem it ends the play.
    addSkipButton(*this, [this] { NextGame(); });
    LoadDatas();
}

void FeedingTimeLayer::LoadDatas() {
    table_ = FeedingTimeTable::defaultData();
}

std::string FeedingTimeLayer::GenArmatureFile() {
    return randomElement(kAnimals);
}

std::string FeedingTimeLayer::MakeWorkPath() const {
    return workPath("FeedingTime", level, 0, currentProblem_);
}

// The step is a pointer to a virtual method, so a node runs its own version of it.
void FeedingTimeLayer::forEachNode(void (FeedingTimeNode::*step)()) {
    for (FeedingTimeNode* node : gameNodes_) (node->*step)();
}

void FeedingTimeLayer::finishStep(const std::string& step) {
    busySteps_.erase(step);
}

// The queue is filled once; a level with more rows than its count plays a random few of them.
void FeedingTimeLayer::fillQueue() {
    hasFilledQueue_ = true;
    if (!table_.missingColumns.empty()) {
        throw ContentError("{} has no column \"{}\"", kTablePath, table_.missingColumns.front());
    }
    const auto found = table_.levelTable.find(level);
    if (found == table_.levelTable.end()) {
        throw ContentError("{} has no level {}", kTablePath, level);
    }
    // The level's first row speaks for the others. There is one to read, because fromText makes a
    // level's entry when it adds a row to it.
    problemCount_ = found->second.front().problemCount;
    if (problemCount_ < 1) {
        throw ContentError("{}: level {} asks for {} problems", kTablePath, level, problemCount_);
    }
    progressIndicator_->setMax(problemCount_);
    // With 3 rows and a count of 5 the play has 3 problems, since no row is repeated.
    std::vector<FeedingTimeData> rows = shuffled(found->second);
    if (int(rows.size()) > problemCount_) rows.resize(problemCount_);
    problemQueue_.assign(rows.begin(), rows.end());
}

void FeedingTimeLayer::StartGame() {
    if (hasEnded_) return;
    if (!hasFilledQueue_) fillQueue();
    if (problemQueue_.empty()) return EndGame();
    busySteps_.insert("StartGame");
    current_ = problemQueue_.front();
    problemQueue_.pop_front();
    progressIndicator_->setCurrent(++currentProblem_);

    const int leftValue = current_.left.value();
    const int rightValue = current_.right.value();
    const Relation answer = relationOf(leftValue, rightValue);
    // Empty only at the first problem. Later the file is the one NextGame picked, which the centre
    // node has already compared with the animal on show.
    if (armatureFile_.empty()) armatureFile_ = GenArmatureFile();
    center_->SetData(answer, armatureFile_);
    cells_[FTCellNode::Left]->SetData(FTCellNode::Left, current_.left);
    cells_[FTCellNode::Right]->SetData(FTCellNode::Right, current_.right);
    // With 7 against 4 the answer is Larger: the left sign gets 7, the right one 4, and the middle
    // one, which stands for no side, 0.
    for (const auto& [kind, value] :
         {std::pair(Relation::Larger, leftValue), std::pair(Relation::Smaller, rightValue),
          std::pair(Relation::Equal, 0)}) {
        FTRelationNode& node = *sign(kind);
        node.selected = false;
        node.SetData(kind, answer, value);
        node.onSelect = [this, &node, leftValue, rightValue] {
            onSelect(node, leftValue, rightValue);
        };
    }
    // Comes after the SetData calls, because the centre node loads its animal from the file it has
    // just been given.
    forEachNode(&FeedingTimeNode::StartGame);
    run(sequence(wait(kTapsAfter), [this] { finishStep("StartGame"); }));
}

// Here `right` is the correct answer, not a side. A wrong tap is recorded too, under the same
// problem number as the later tries.
void FeedingTimeLayer::onSelect(FTRelationNode& sign, int leftValue, int rightValue) {
    if (!takesTaps()) return;
    const Relation right = relationOf(leftValue, rightValue);
    AnswerLog{.game = "FeedingTime", .level = level}.record(
        currentProblem_, answerText(sign.kind()), answerText(right));
    sign.selected = true;
    if (sign.kind() == right) {
        Success(right);
    } else {
        Fail(sign.kind());
    }
}

void FeedingTimeLayer::Success(Relation answer) {
    busySteps_.insert("Success");
    forEachNode(&FeedingTimeNode::Success);
    // `eats` is the answer at which the cell's own side is the larger one. 7 against 4 is Larger,
    // so the left cell is eaten and the right one drops its heap.
    const auto ending = [answer](FTCellNode& cell, Relation eats) {
        if (answer == Relation::Equal) {
            cell.EatAll();
        } else if (answer == eats) {
            cell.EatIt();
        } else {
            cell.FallDown();
        }
    };
    // The closure copies `ending`, since it runs after this method has returned. NextGame follows
    // 3.55 seconds after the tap: 1.3 up to the eating and 2.25 from there.
    run(sequence(
        wait(kEatAfter),
        [=, this] {
            ending(*cells_[FTCellNode::Left], Relation::Larger);
            ending(*cells_[FTCellNode::Right], Relation::Smaller);
        },
        wait(kNextAfter),
        [this] {
            // NextGame puts in its own name, or ends the play, within the same call, so no tap
            // slips in between.
            finishStep("Success");
            NextGame();
        }));
}

void FeedingTimeLayer::Fail(Relation) {
    // The queue and current_ stay untouched, so the same problem takes taps again when the wait is
    // over.
    busySteps_.insert("Fail");
    forEachNode(&FeedingTimeNode::Fail);
    run(sequence(wait(kRetryAfter), [this] { finishStep("Fail"); }));
}

void FeedingTimeLayer::NextGame() {
    if (hasEnded_) return;
    if (problemQueue_.empty()) return EndGame();
    busySteps_.insert("NextGame");
    // Picked before the nodes' NextGame, where the centre node needs it. The same animal may come
    // up again, and then it stays.
    armatureFile_ = GenArmatureFile();
    center_->nextArmatureFile = armatureFile_;
    forEachNode(&FeedingTimeNode::NextGame);
    run(sequence(wait(kChangeTime), [this] {
        finishStep("NextGame");
        StartGame();
    }));
}

// Once only, however it is reached; no sign counts after it.
void FeedingTimeLayer::EndGame() {
    if (hasEnded_) return;
    // Set first, so that a waiting step which still calls NextGame or StartGame returns at once.
    hasEnded_ = true;
    progressIndicator_->setCurrent(problemCount_ + 1);
    run(sequence(wait(kPopupDelay), [] { completeGameAfter(kPopupDelay); }));
    forEachNode(&FeedingTimeNode::EndGame);
}

}  // namespace zavedorovu::feedingtime
