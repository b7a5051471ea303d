#include "games/arithmetic/doubledigit/DoubleDigitScene.h"

#include <algorithm>

#include "base/ContentError.h"
#include "engine/Actions.h"
#include "engine/DrawNode.h"
#include "engine/TextureCache.h"
#include "games/arithmetic/doubledigit/DoubleDigitProblemBank.h"
#include "locale/GameSoundManager.h"
#include "toolkit/GameFrame.h"

using namespace DoubleDigitSceneSpace;

namespace {

constexpr char kBackground[] = "DoubleDigit/multidigit_background.png";
constexpr char kNotebook[] = "DoubleDigit/multidigit_notepad.png";
constexpr char kBinding[] = "DoubleDigit/multidigit_binding.png";
constexpr char kPaper[] = "DoubleDigit/multidigit_toppage.png";
constexpr char kTrash[] = "DoubleDigit/multidigit_trashcan_normal.png";
constexpr char kTrashPressed[] = "DoubleDigit/multidigit_trashcan_touch.png";
constexpr char kPadBackground[] = "Counting/counting_image_numberpad_bg.png";
constexpr char kKey[] = "DoubleDigit/button_inactive.png";
constexpr char kKeyPressed[] = "DoubleDigit/button_active.png";
constexpr char kClearIcon[] = "DoubleDigit/multidigit_icon_clear.png";
constexpr char kEnterIcon[] = "DoubleDigit/multidigit_icon_enter.png";
constexpr char kPageTurnEffect[] = "Common/Sounds/Effect/Card_Move_Right.m4a";

constexpr Size kDesignSize{2560, 1800};
constexpr Size kNotebookSize{1228, 1612};
constexpr Vec2 kTrashCorner{1132, 1580};

// The pad: three columns and four rows of keys, and the typed answer above them.
constexpr Size kKeySize{286, 174};
constexpr Size kKeyBlock{3 * 286 + 20, 4 * 174 + 30};
constexpr Vec2 kKeyPitch{296, 184};
constexpr float kPadGapBelowArrow = 20;  // in the window's units
// Also in the window's units: kept between the pad or the notebook and its side of the window, and
// between the two about the middle, where the desk's pencil stands (38 and 34 pixels at 4:3).
constexpr float kSideMargin = 90;
constexpr float kGapBetween = 80;
constexpr float kPadBottomMargin = 60;
constexpr float kKeyTitleSize = 160;
constexpr Color kKeyTitleColor{110, 85, 67};
constexpr float kAnswerSize = 300;
constexpr Color kAnswerColor{242, 245, 240};
constexpr Color kMissColor{255, 212, 202};  // a pale coral, at 4.6:1 on the green pad
constexpr float kMissShake = 36;
constexpr Seconds kMissShakeTime = 0.07f;
constexpr int kMissShakes = 3;
constexpr Seconds kMissFadeTime = 0.4f;
constexpr Size kAnswerBox{1000, 400};
constexpr float kAnswerRise = 1.25f;  // the typed answer sits this much nearer the top

// The page: digits under digits, right-aligned, and a rule.
constexpr float kDigitSize = 186;
constexpr float kDigitWidth = 130.2f;
constexpr Color kInk{45, 110, 166};
constexpr float kRightEdge = 614;
constexpr float kWideRightEdge = 614 + 186;  // for numbers of four digits or more
constexpr int kLongestNarrowNumber = 3;
constexpr float kFirstNumberY = 1612 - 400;
constexpr float kSecondNumberY = 1612 - 600;
constexpr float kAnswerY = 1612 - 840;
constexpr float kRuleY = 912;
constexpr float kRuleHeight = 20;
constexpr float kRuleOverhang = 20;

constexpr Seconds kSolveDelay = 0.2f;
constexpr Seconds kAnswerShownTime = 0.8f;
constexpr Seconds kPopupDelay = 1;
constexpr Seconds kDotsDelay = 0.85f;
constexpr Seconds kTurnDelay = 0.1f;
constexpr Seconds kTurnTime = 1.5f;
constexpr Seconds kPageFadeTime = 0.1f;
constexpr char kTurningAway[] = "turningAway";  // the numbers of a solved page as it turns
constexpr char kBeneath[] = "beneath";  // the numbers of the next page while it is uncovered

// Column and row of a digit key, as on a calculator: 7 8 9 at the top.
Vec2 cellOf(int tag) {
    if (tag == DoubleDigitScene::kClearKey) return {0, 0};
    if (tag == DoubleDigitScene::kEnterKey) return {2, 0};
    if (tag == 0) return {1, 0};
    return {float(2 - (9 - tag) % 3), float(3 - (9 - tag) / 3)};
}

void nameNumbers(Node& page, const std::string& name) {
    for (const Ref<Node>& written : page.children()) {
        if (dynamic_cast<Label*>(written.get())) written->setName(name);
    }
}

}  // namespace

Vec2 DoubleDigitScene::windowPoint(Vec2 share) const {
    const Rect window = visibleArea(*this);
    return window.origin + window.size.at(share);
}

// The pad and the notebook stand in the middles of the window's two halves, but each only as large
// and as near its side as leaves it clear of that side and of the middle: at its own place and
// size the notebook came within 10 pixels of the right edge of a window of 4:3.
float DoubleDigitScene::widthInHalf() const {
    return visibleArea(*this).size.width / 2 - kSideMargin - kGapBetween / 2;
}

void DoubleDigitScene::init() {
    const Size window = visibleArea(*this).size;
    scale_ = std::min(window.width / kDesignSize.width, window.height / kDesignSize.height);
    add(createBackgroundSprite(kBackground));
    // The pad lies over the notebook: a turning page passes behind the pad, whose keys already
    // take the next answer, rather than over them.
    initNotePad();
    initAnswerPad();
    addBackButton(*this);
    progress_ = addProgressIndicator(*this);
    for (const char* effect : {touchEffect, missEffect, solveEffect, kPageTurnEffect}) {
        sounds().preloadEffect(effect);
    }
}

// The pad stands in the left quarter of the window, in the middle of its height, but no higher
// than keeps its frame's top clear below the back arrow, and only as much smaller as that leaves
// it room above the window's lower margin: at its own place, the arrow lay over its top left
// corner.
void DoubleDigitScene::initAnswerPad() {
    const Ref<Sprite> background = Sprite::create(kPadBackground);
    const Size size = background->contentSize();
    const float top = freeArea(*this).maxY() - kPadGapBelowArrow;
    const float bottom = visibleArea(*this).minY() + kPadBottomMargin;
    const float scale =
        std::min({scale_, (top - bottom) / size.height, widthInHalf() / size.width});
    const float half = size.height * scale / 2;
    const Vec2 middle = windowPoint({0.25f, 0.5f});
    const float nearest = visibleArea(*this).minX() + kSideMargin + size.width * scale / 2;
    answerPad_ =
        add(create<Node>(), {.at = {std::max(middle.x, nearest), std::min(middle.y, top - half)},
                             .anchor = Anchor::Middle,
                             .size = size,
                             .scale = scale});
    answerPad_->add(background, {.at = size.middle()});

    const float margin = (size.width - kKeyBlock.width) / 2;
    for (int tag = kEnterKey; tag <= 9; ++tag) {
        const Vec2 cell = cellOf(tag);
        const Vec2 centre{margin + kKeySize.width / 2 + kKeyPitch.x * cell.x,
                          margin + kKeySize.height / 2 + kKeyPitch.y * cell.y};
        const Ref<ui::Button> button = ui::Button::create(kKey, kKeyPressed);
        if (!button) throw ContentError("The pad's key {} is missing", kKey);
        button->setPressZoom(0);
        if (tag >= 0) {
            button->setTitle(std::to_string(tag),
                             {.font = defaultFont, .size = kKeyTitleSize, .color = kKeyTitleColor});
        } else {
            button->add(Sprite::create(tag == kClearKey ? kClearIcon : kEnterIcon),
                        {.at = button->middle()});
        }
        button->setOnClick([this, tag] { onKey(tag); });
        keys_[tag] = answerPad_->add(button, {.at = centre, .tag = tag});
    }
    answerPosition_ = {size.width / 2,
                       size.height - (size.height - 2 * margin - kKeyBlock.height) / kAnswerRise};
    refreshAnswerLabel();
}

void DoubleDigitScene::initNotePad() {
    const float scale = std::min(scale_, widthInHalf() / kNotebookSize.width);
    const Vec2 middle = windowPoint({0.75f, 0.5f});
    const float nearest = visibleArea(*this).maxX() - kSideMargin - kNotebookSize.width * scale / 2;
    notebook_ = add(create<Node>(), {.at = {std::min(middle.x, nearest), middle.y},
                                     .anchor = Anchor::Middle,
                                     .size = kNotebookSize,
                                     .scale = scale});
    notebook_->add(Sprite::create(kNotebook), {.at = kNotebookSize.middle()});
    pageHolder_ = notebook_->add(create<Node>(), {.size = kNotebookSize});
    binding_ = notebook_->add(Sprite::create(kBinding), {.at = kNotebookSize.middle()});

    const Ref<ui::Button> trash = ui::Button::create(kTrash, kTrashPressed);
    if (!trash) throw ContentError("The notebook's trash {} is missing", kTrash);
    trash->setPressZoom(0);
    trash->setOnClick([this] {
        if (currentPad_) currentPad_->clear();
    });
    binding_->add(trash, {.at = kTrashCorner, .anchor = Anchor::TopRight, .name = "trash"});
    createNotePage();
}

void DoubleDigitScene::createNotePage() {
    currentPage_ = pageHolder_->add(create<GridNode>(), {.size = kNotebookSize});
    // A solved page rolls up off the pad towards its left edge, under the answer pad, rather
    // than over the window's top left, where it passed under the back arrow.
    currentPage_->setRollsUpWithin(true);
    currentPage_->setCascadeOpacity(true);
    currentContent_ = currentPage_->add(create<Node>(), {.size = kNotebookSize});
    currentContent_->setCascadeOpacity(true);
    currentContent_->add(Sprite::create(kPaper), {.at = kNotebookSize.middle()});
    currentPad_ = currentPage_->add(create<JotPlane>());
}

ui::Button* DoubleDigitScene::key(int tag) const {
    const auto found = keys_.find(tag);
    return found == keys_.end() ? nullptr : found->second;
}

// In the bold digits of the page, like every other number of the game.
Ref<Label> DoubleDigitScene::createAnswerLabel(const std::string& text, Color color) const {
    return Label::create(text, {.font = defaultFont,
                                .size = kAnswerSize,
                                .color = color,
                                .box = kAnswerBox,
                                .align = Align::Center,
                                .verticalAlign = VerticalAlign::Center});
}

void DoubleDigitScene::refreshAnswerLabel() {
    if (answerLabel_) answerLabel_->removeFromParent();
    answerLabel_ =
        answerPad_->add(createAnswerLabel(answerText_, kAnswerColor), {.at = answerPosition_});
    if (missLabel_ && !answerText_.empty()) {
        missLabel_->removeFromParent();
        missLabel_ = nullptr;
    }
}

void DoubleDigitScene::showMiss(const std::string& answer) {
    if (missLabel_) missLabel_->removeFromParent();
    missLabel_ = answerPad_->add(createAnswerLabel(answer, kMissColor), {.at = answerPosition_});
    const Action swing = sequence(moveBy(kMissShakeTime, {kMissShake, 0}),
                                  moveBy(2 * kMissShakeTime, {-2 * kMissShake, 0}),
                                  moveBy(kMissShakeTime, {kMissShake, 0}));
    missLabel_->run(sequence(
        repeat(swing, kMissShakes), fadeOut(kMissFadeTime), [this] { missLabel_ = nullptr; },
        removeSelf()));
}

void DoubleDigitScene::onKey(int tag) {
    if (!isInputEnabled_) return;
    sounds().playEffectSound(touchEffect);
    if (tag == kEnterKey) {
        std::string answer = answerText_;
        handleAnswerEntered(answer);
        return;
    }
    if (tag == kClearKey) {
        if (!answerText_.empty()) answerText_.pop_back();
    } else {
        if (int(answerText_.size()) >= kLongestAnswer) return;
        answerText_ += std::to_string(tag);
    }
    refreshAnswerLabel();
}

void DoubleDigitScene::prepareNewGameWithLevel(Json::Value parameters) {
    answerLog_.level = parameters["level"].asInt();
    problems_ = parameters["problems"];
    requireProblems(problems_.isArray() ? int(problems_.size()) : 0, "DoubleDigit",
                    answerLog_.level, kDoubleDigitTable);
    index_ = 0;
    progress_->setMax(int(problems_.size()));
}

void DoubleDigitScene::startNewStage() {
    progress_->setCurrent(index_ + 1);
    showProblem(*currentContent_, index_);
}

void DoubleDigitScene::handleQuit() {
    stopAllActions();
    cancelAllTimers();
}

float DoubleDigitScene::rightEdgeOf(int index) const {
    const Json::Value& shown = problems_[index];
    const bool isLong = int(std::to_string(shown["lhs"].asInt()).size()) > kLongestNarrowNumber ||
                        int(std::to_string(shown["rhs"].asInt()).size()) > kLongestNarrowNumber;
    return isLong ? kWideRightEdge : kRightEdge;
}

float DoubleDigitScene::writeNumber(Node& page, const std::string& number, float rightEdge,
                                    float y) const {
    float x = rightEdge;
    for (auto digit = number.rbegin(); digit != number.rend(); ++digit) {
        page.add(Label::create(std::string(1, *digit), {.font = defaultFont,
                                                        .size = kDigitSize,
                                                        .color = kInk,
                                                        .box = {kDigitWidth, kDigitSize},
                                                        .align = Align::Center,
                                                        .verticalAlign = VerticalAlign::Center}),
                 {.at = {x, y}, .anchor = Anchor::MiddleRight});
        x -= kDigitWidth;
    }
    return x;
}

void DoubleDigitScene::showProblem(Node& page, int index) {
    isInputEnabled_ = true;
    isSolved_ = false;
    const Json::Value& shown = problems_[index];
    const float rightEdge = rightEdgeOf(index);
    const float firstLeft =
        writeNumber(page, std::to_string(shown["lhs"].asInt()), rightEdge, kFirstNumberY);
    const float secondLeft =
        writeNumber(page, std::to_string(shown["rhs"].asInt()), rightEdge, kSecondNumberY);
    const float left = std::min(firstLeft, secondLeft);
    writeNumber(page, shown["op"].asString(), left, kSecondNumberY);

    const float ruleLeft = left - kDigitWidth - kRuleOverhang;
    const auto rule = page.add(create<DrawNode>());
    rule->drawSolidRect({ruleLeft, kRuleY, rightEdge + kRuleOverhang - ruleLeft, kRuleHeight},
                        kInk);
}

void DoubleDigitScene::showAnswer(Node& page, int index) {
    writeNumber(page, std::to_string(problems_[index]["answer"].asInt()), rightEdgeOf(index),
                kAnswerY);
}

void DoubleDigitScene::handleAnswerEntered(std::string& answer) {
    const std::string correct = std::to_string(problem()["answer"].asInt());
    answerLog_.record(index_, answer, correct);
    if (answer != correct) {
        sounds().playEffectSound(missEffect);
        answerText_.clear();
        refreshAnswerLabel();
        showMiss(answer);
        return;
    }
    // Solved once: no further enter is judged against this problem.
    isSolved_ = true;
    isInputEnabled_ = false;
    sounds().playEffectSound(solveEffect);
    after(kSolveDelay, [this] { onSolved(); });
}

void DoubleDigitScene::onSolved() {
    isInputEnabled_ = false;
    currentPad_->setInputEnabled(false);
    progress_->setCurrent(index_ + 1, /*done=*/true);
    showAnswer(*currentContent_, index_);
    ++index_;
    after(kAnswerShownTime, [this] { showComplete(); });
}

void DoubleDigitScene::showComplete() {
    if (index_ == problemCount()) return completeGameAfter(kPopupDelay);
    turningPageAnimation();
}

void DoubleDigitScene::turningPageAnimation() {
    sounds().playEffectSound(kPageTurnEffect);
    makeFakeView();
    answerText_.clear();
    refreshAnswerLabel();
    run(sequence(wait(kDotsDelay), [this] { progress_->setCurrent(index_ + 1); }));
    GridNode* page = outgoingPage_;
    page->run(sequence(wait(kTurnDelay), pageTurn(kTurnTime), fadeOut(kPageFadeTime),
                       [this, page] { gotoNextPage(page); }));
}

void DoubleDigitScene::makeFakeView() {
    outgoingPage_ = currentPage_;
    // The numbers of the solved page roll up with it, and those of the next problem are uncovered
    // as it goes: each are told apart by their names until the turn is over.
    nameNumbers(*currentContent_, kTurningAway);
    createNotePage();
    showProblem(*currentContent_, index_);
    nameNumbers(*currentContent_, kBeneath);
    outgoingPage_->setZOrder(outgoingPage_->zOrder());
}

// Each turn removes its own page, and gives the pad back only to a problem still to be solved.
void DoubleDigitScene::gotoNextPage(GridNode* page) {
    if (outgoingPage_ == page) outgoingPage_ = nullptr;
    page->removeFromParent();
    if (!outgoingPage_) nameNumbers(*currentContent_, "");
    if (!isSolved_) isInputEnabled_ = true;
}

void DoubleDigitScene::onExit() {
    sounds().unloadAllEffect();
    cancelAllTimers();
    removeAllListeners();
    textureCache().removeUnused();
}
