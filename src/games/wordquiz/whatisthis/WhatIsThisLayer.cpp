/*
 * Runs the picture quiz from the first deal to the closing popup. The cards are made once and used
 * again for each problem: StartGame fills and deals them, a tap leads to onCorrect or onWrong, and
 * NextGame sends them away and calls StartGame again until no problem is left. Named entries in
 * locks_ keep taps out: the deal, the reactions and the change of problem each enter one and
 * remove it at their end, unless NextGame or skipProblem cuts them short and removes it for them.
 * initUI and setLevel must come before StartGame.
 */
#include "games/wordquiz/whatisthis/WhatIsThisLayer.h"

#include <numeric>

#include "base/ContentError.h"
#include "base/Random.h"
#include "engine/Actions.h"
#include "engine/Files.h"
#include "engine/Sprite.h"
#include "locale/GameSoundManager.h"
#include "toolkit/GameFrame.h"

namespace {

constexpr char kBackground[] = "WhatIsThis/Images/showandtel_image_background.png";
constexpr char kDealSound[] = "WhatIsThis/Sounds/ShowAndTell_SFX_Card_shuffle_short.m4a";
// The three reaction sounds are played in WhatIsThisCard.cpp from constants of its own, so a
// renamed sound has to be changed in both places.
constexpr const char* kEffects[] = {kDealSound, "WhatIsThis/Sounds/BlockSlotIn.m4a",
                                    "WhatIsThis/Sounds/showandtell_sfx_answer_right.m4a",
                                    "WhatIsThis/Sounds/SFX_Wood_Incorrect.m4a"};

constexpr float kDotsMargin = 20;
// The back arrow and the dots lie above the cards, which slide in from above the window.
constexpr int kFrameZ = 1;
constexpr float kQuestionBelowTop = 566;
// A little higher and closer than 345, 838 and 219, at which the outer cards stood 15 to 15.8
// pixels from the window's lower and side edges at 4:3.
constexpr float kAnswerRow = 348;
constexpr float kPictureGap = 835;   // between the middles of three picture cards
constexpr float kPairOffset = 556;   // of each of two picture cards from the middle
constexpr float kSentenceGap = 214;  // between the middles of the sentence cards

constexpr Seconds kDealStep = 0.125f;
constexpr Seconds kLeaveStep = 0.125f;
constexpr Seconds kLeavePause = 0.75f;
constexpr Seconds kWrongCardSlide = 0.35f;
constexpr float kWrongCardRate = 2;
constexpr Seconds kWrongCardShortestStay = 1.3f;
constexpr Seconds kPopupWait = 0.3f;
constexpr Seconds kPopupDelay = 0.3f;

constexpr int kDealTag = 1;
constexpr int kLeaveTag = 2;

WhatIsThisCard::CardType questionType(const WhatIsThisData& problem) {
    return problem.isSentenceLayout() ? WhatIsThisCard::kPicture : WhatIsThisCard::kText;
}

WhatIsThisCard::CardType answerType(const WhatIsThisData& problem) {
    return problem.isSentenceLayout() ? WhatIsThisCard::kText : WhatIsThisCard::kPicture;
}

}  // namespace

// The screen

void WhatIsThisLayer::initUI() {
    setName("WhatIsThisLayer");
    const Size visible = winSize();
    for (const char* effect : kEffects) sounds().preloadEffect(effect);

    addIfAny(Sprite::create(kBackground), {.at = visible.middle(), .size = contentSize(), .z = 0});
    addBackButton(*this)->setZOrder(kFrameZ);
    progress_ = add(create<ProgressIndicator>(), {.z = kFrameZ});
    progress_->setPosition({visible.width / 2, visible.height - progress_->height() - kDotsMargin});

    const Vec2 offScreen{2 * visible.width, 2 * visible.height};
    const Vec2 questionHome{visible.width / 2, visible.height - kQuestionBelowTop};
    questionCard_ = add(create<STTopCard>(), {.at = offScreen, .name = "question"});
    questionCard_->setHomePosition(questionHome);
    wrongCard_ = add(create<STTopCard>(), {.at = offScreen, .visible = false, .name = "wrong"});
    wrongCard_->setHomePosition(questionHome);
    wrongCard_->SetFail(true);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        STDownCard* card = add(create<STDownCard>(), {.at = offScreen, .visible = false});
        card->setHomePosition(homeOf(slot, kSlotCount, false));
        answerCards_.push_back(card);
    }
    addSkipButton(*this, [this] { skipProblem(); });
    LoadDatas();
}

Vec2 WhatIsThisLayer::homeOf(int slot, int cardCount, bool isSentenceLayout) const {
    const float middle = winSize().width / 2;
    // Steps from the middle: -1, 0 and 1 for three cards, -0.5 and 0.5 for two. Three sentences
    // thus stand at heights 134, 348 and 562, two at 241 and 455; slot 0 is the lowest.
    const float fromMiddle = slot - (cardCount - 1) / 2.0f;
    if (isSentenceLayout) return {middle, kAnswerRow + fromMiddle * kSentenceGap};
    if (cardCount == kSlotCount) return {middle + fromMiddle * kPictureGap, kAnswerRow};
    // Two picture cards have a spacing of their own: 556 to either side of the middle, 1112 apart.
    return {middle - kPairOffset + slot * 2 * kPairOffset, kAnswerRow};
}

// The levels

void WhatIsThisLayer::LoadDatas() {
    WhatIsThisLevels read = readWhatIsThisTable(files::read(kWhatIsThisTable));
    levels_ = std::move(read.levels);
    maxLevel_ = read.maxLevel;
}

std::vector<int> WhatIsThisLayer::getLevels() {
    LoadDatas();
    return WhatIsThisLevels{.maxLevel = maxLevel_}.levelNumbers();
}

std::vector<int> whatIsThisLevels() {
    // This layer does not go through initUI here, so getLevels reads the table itself.
    return create<WhatIsThisLayer>()->getLevels();
}

// A problem

void WhatIsThisLayer::StartGame() {
    locks_.insert("StartGame");
    // Only the first call looks up the level; later calls use up the rest of the shuffled list.
    if (!hasLoadedLevel_) {
        const auto found = levels_.find(level_);
        if (found == levels_.end())
            throw ContentError("{} has no level {}", kWhatIsThisTable, level_);
        problems_ = shuffled(found->second);
        problemCount_ = int(problems_.size());
        progress_->setMax(problemCount_);
        hasLoadedLevel_ = true;
    }
    // There is one to take: a level is entered in the map only together with a row, and NextGame
    // does not come back here once the list is empty.
    current_ = problems_.front();
    problems_.erase(problems_.begin());
    hasEndedProblem_ = false;
    progress_->setCurrent(++problemNumber_);
    sounds().playEffectSound(kDealSound);

    questionCard_->SetCard(current_.answer, questionType(current_));
    questionCard_->ThrowIn();

    const int count = current_.cardCount();
    std::vector<Action> deal;
    for (int step = 0; step < count; ++step) {
        deal.push_back(wait(kDealStep));
        // The highest slot comes first: with three cards, slot 2 starts to fade in at 0.125
        // seconds, slot 1 at 0.25 and slot 0 at 0.375. The steps are only collected here and run
        // at the end of the method, when each card has its home and contents.
        deal.push_back([card = answerCards_[count - 1 - step]] { card->ThrowIn(); });
    }

    // The wrong answers in the order of the table, and then the answer, each in a random slot.
    std::vector<int> slots(count);
    std::iota(slots.begin(), slots.end(), 0);
    zavedorovu::Random::shuffle(slots);
    // The answer is last in the order below. With slots {2, 0, 1} the wrong answers go to slots 2
    // and 0 and the answer to 1.
    correctSlot_ = slots.back();
    for (int index = 0; index < count; ++index) {
        const int slot = slots[index];
        STDownCard* card = answerCards_[slot];
        card->setHomePosition(homeOf(slot, count, current_.isSentenceLayout()));
        const bool isAnswer = index == count - 1;
        card->SetCard(isAnswer ? current_.answer : current_.wrongAnswers[index],
                      answerType(current_));
        card->onTap = isAnswer ? std::function([this, slot, count] { onCorrect(slot, count); })
                               : [this, index, slot, count] { onWrong(index, slot, count); };
    }
    // Taps wait until the last card has faded in, so that none is chosen while it is still faint.
    deal.push_back(wait(STDownCard::kFadeTime));
    deal.push_back([this, count] {
        for (int slot = 0; slot < count; ++slot) answerCards_[slot]->finishThrowIn();
        locks_.erase("StartGame");
    });
    run(sequence(deal), kDealTag);
}

void WhatIsThisLayer::onCorrect(int chosenSlot, int cardCount) {
    if (!takesTaps()) return;
    locks_.insert("CardFlip");
    answerLog_.record(problemNumber_, chosenSlot, correctSlot_);
    for (int slot = 0; slot < cardCount; ++slot) {
        const bool isChosen = slot == chosenSlot;
        // Only the chosen card calls back, so NextGame is called once. It enters a lock of its own
        // before "CardFlip" goes, which leaves no gap for a tap.
        answerCards_[slot]->Flip(isChosen, isChosen ? STDownCard::Callback([this] {
                                     NextGame();
                                     locks_.erase("CardFlip");
                                 })
                                                    : nullptr);
    }
}

// The problem stays on screen: once the chosen card's sequence has ended, the lock goes and the
// child may choose again.
void WhatIsThisLayer::onWrong(int wrongAnswer, int chosenSlot, int cardCount) {
    if (!takesTaps()) return;
    locks_.insert("CardFail");
    answerLog_.record(problemNumber_, chosenSlot, correctSlot_);

    const Vec2 home = wrongCard_->homePosition();
    const Vec2 above = home + Vec2{0, winSize().height};
    // Both slides and the stay last as long as the chosen card's saying time: a duration of 5
    // gives 4.3 + 0.7 = 5, a duration of 1 gives 1.3 + 0.7 = 2.
    const Seconds stay = std::max(answerCards_[chosenSlot]->duration() - 2 * kWrongCardSlide,
                                  kWrongCardShortestStay);
    wrongCard_->stopAllActions();
    wrongCard_->apply({.at = above, .visible = true});
    wrongCard_->SetCard(current_.wrongAnswers[wrongAnswer], questionType(current_));
    // Above the window it is hidden again, until the next wrong answer.
    wrongCard_->run(sequence(easeOut(moveTo(kWrongCardSlide, home), kWrongCardRate), wait(stay),
                             easeIn(moveTo(kWrongCardSlide, above), kWrongCardRate), hide()));

    for (int slot = 0; slot < cardCount; ++slot) {
        const bool isChosen = slot == chosenSlot;
        answerCards_[slot]->Fail(
            isChosen,
            isChosen ? STDownCard::Callback([this] { locks_.erase("CardFail"); }) : nullptr);
    }
}

// The developer's skip ends the sequences of the problem on screen, and the problem with them.
void WhatIsThisLayer::skipProblem() {
    if (hasEndedProblem_) return;
    for (STDownCard* card : answerCards_) card->Settle();
    wrongCard_->stopAllActions();
    wrongCard_->apply(
        {.at = wrongCard_->homePosition() + Vec2{0, winSize().height}, .visible = false});
    // Settle has dropped the callbacks that would have released these.
    locks_.erase("CardFlip");
    locks_.erase("CardFail");
    NextGame();
}

void WhatIsThisLayer::NextGame() {
    // Holds off a second skip while the cards are leaving, which would otherwise use up another
    // problem.
    if (hasEndedProblem_) return;
    hasEndedProblem_ = true;
    // A skip can come in the middle of the deal, which would go on throwing cards in while the
    // others leave. Its last step, which releases "StartGame", is stopped with it, so the lock is
    // released here.
    stopActions(kDealTag);
    locks_.erase("StartGame");
    if (problems_.empty()) {
        locks_.insert("EndGame");  // the cards of the last problem take no more taps
        EndGame();
        return;
    }
    locks_.insert("NextGame");
    questionCard_->ThrowOut();
    std::vector<Action> leave;
    // Every slot leaves, dealt or not; an unused one is hidden already. With three slots the next
    // problem starts after 3 * 0.125 + 0.75 = 1.125 seconds, when the fades and the question's
    // exit are over.
    for (int slot = kSlotCount - 1; slot >= 0; --slot) {
        leave.push_back(wait(kLeaveStep));
        leave.push_back([card = answerCards_[slot]] { card->ThrowOut(); });
    }
    leave.push_back(wait(kLeavePause));
    leave.push_back([this] {
        locks_.erase("NextGame");
        StartGame();
    });
    run(sequence(leave), kLeaveTag);
}

// The cards of the last problem take no touch under the closing popup: the right one, grown
// to show itself, reaches within a finger's width of the window's edge.
void WhatIsThisLayer::EndGame() {
    for (STDownCard* card : answerCards_) card->touchNode()->setTouchEnabled(false);
    progress_->setCurrent(problemCount_ + 1);
    after(
        kPopupWait, [] { completeGameAfter(kPopupDelay); }, "onGameComplete");
}

std::string WhatIsThisLayer::makeWorkPath() const {
    return answerLog_.path(problemNumber_);
}

// The scene

Ref<Scene> WhatIsThisScene::createScene(int level) {
    const Ref<WhatIsThisScene> scene = create<WhatIsThisScene>();
    scene->layer->setLevel(level);
    // Looks up the level set just before, in the data that initUI read when the scene was made; a
    // level without rows throws out of createScene.
    scene->layer->StartGame();
    return scene;
}

void WhatIsThisScene::init() {
    setName("WhatIsThisScene");
    layer = add(create<WhatIsThisLayer>());
    layer->initUI();
}
