#include "games/wordbuilding/wordmachine/WordMachineScene.h"

#include "base/Ascii.h"
#include "engine/Actions.h"
#include "engine/ClippingNode.h"
#include "engine/NineSlice.h"
#include "locale/CommonSound.h"
#include "locale/GameSoundManager.h"
#include "locale/VoiceMoldManager.h"
#include "toolkit/Motions.h"
#include "toolkit/Sounds.h"

using namespace zavedorovu::wordmachine;

namespace {

constexpr char kImages[] = "WordMachine/Images/";
constexpr char kCards[] = "WordMachine/WordCards/";
constexpr char kMachineButtonSound[] = "WordMachine/button.m4a";
constexpr char kWrongSound[] = "WordMachine/boing1.m4a";
constexpr auto& kRightSound = kSolveSound;

constexpr char kConsonants[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr char kVowels[] = "AEIOU";
constexpr Size kWindow{400, 700};
constexpr float kVisibleLetters = 2;
constexpr float kFontSize = 200;
constexpr float kEdgeScale = 0.6f;
constexpr int kTickingWheels = 3;  // the last ones
constexpr float kWheelSpacing = 545;
constexpr float kRowRise = 300;  // of the wheels' centres above the middle

// The machine's body, its reel panel and its console stretch to hold the row of wheels; a body
// wider than the room is scaled down with all it holds, as six wheels, 436 apart, once ran off
// both sides of the window.
constexpr float kFrameWidth = 549;  // of a wheel's frame, before its scale
constexpr float kBodyWidth = 2440;  // at the least
constexpr float kBodyRim = 110;     // beside the row of wheels
constexpr float kBodyHeight = 1660;
constexpr float kPanelWidth = 2100;  // at the least
constexpr float kPanelRim = 60;
constexpr float kPanelHeight = 860;
constexpr float kConsoleInset = 120;  // of the console from the body's sides, in all
constexpr float kConsoleHeight = 660;
constexpr float kConsoleRise = 410;  // of its middle above the machine's foot
// Of the game's 2560, for a long row: a twenty-fifth of the window stays free at either side, as
// beside the other games' boards (as wide as the least body, 24 pixels were left in a 4:3 window).
constexpr float kMachineRoom = 2350;
constexpr float kBackButtonClearance = 20;
// The pictures of the three are as tall as shown, and stretch across only, between their ends.
constexpr float kStretchedEnd = 160;
constexpr float kStretchedWidth = 400;

constexpr float kButtonDrop = 500;    // of the button below the middle
constexpr float kSlotDistance = 750;  // of the card slots from the button
constexpr float kStencilScale = 0.95f;
constexpr float kStencilThreshold = 0.5f;

constexpr Seconds kSpeakDelay = 0.7f;
constexpr char kSpeakKey[] = "WheelWord";
constexpr Seconds kLongestCardPause = 0.2f;
constexpr Seconds kCardDropTime = 0.5f;
constexpr float kShakeStep = 30;
constexpr Seconds kShakeTime = 0.05f;
constexpr Seconds kLeaveTime = 0.3f;
constexpr float kPraiseScale = 1.1f;
constexpr Seconds kPraisePause = 0.5f;
constexpr Seconds kAfterSpeech = 1.5f;
constexpr Seconds kPopupDelay = 1;

// How fast each wheel turns, and how long it keeps its speed after it is told to stop.
struct WheelSpin {
    int slowest = 0;
    int fastest = 0;
    Seconds delay = 0;
};

WheelSpin spinOf(std::size_t wheel, std::size_t count) {
    const bool isLong = count >= 5;
    if (wheel == 0) {
        const Seconds delay = isLong ? 0.3f : randomFloat(0.3f, 0.5f);
        return isLong ? WheelSpin{6000, 7000, delay} : WheelSpin{5500, 6250, delay};
    }
    if (wheel % 2 == 1) return isLong ? WheelSpin{4000, 5000, 0.1f} : WheelSpin{4000, 4750, 0.2f};
    return isLong ? WheelSpin{6000, 7000, 0.1f} : WheelSpin{5500, 6250, 0.2f};
}

// The horizontal scale of the wheels, by their number.
float wheelScale(int count) {
    if (count == 5) return 0.9f;
    if (count == 6) return 0.8f;
    return 1;
}

float rowWidth(int count) {
    const float scale = wheelScale(count);
    return kWheelSpacing * scale * float(count - 1) + kFrameWidth * scale;
}

float bodyWidth(int count) {
    return std::max(kBodyWidth, rowWidth(count) + 2 * kBodyRim);
}

std::string image(std::string_view name) {
    return kImages + std::string(name);
}

}  // namespace

Ref<Scene> WordMachineScene::createScene(int level) {
    const auto game = create<WordMachineScene>(level);
    return sceneWith(game);
}

bool WordMachineScene::init(int level) {
    level_ = level;
    answerLog_.level = level;
    frame_ = addGameFrame(*this, {.background = image("wm_bg.png"), .hasDots = true});
    isLegit_ = true;

    const auto [sheetID, worksheet] = LevelData::defaultData().draw(level);
    sheetID_ = answerLog_.sheet = sheetID;
    problems_ = worksheet;
    currentProblemID_ = problems_.beginProblemID();

    const int letters = int(problems_.problemByID(currentProblemID_).word.size());
    addMachine(letters);
    initWheels(letters, std::string(std::size_t(letters), 'C'));

    for (const char* effect : {kMachineButtonSound, kRightSound, kWrongSound})
        sounds().preloadEffect(effect);
    Node& machine = *machine_;
    const Vec2 buttonPlace{gameSize_.width / 2, gameSize_.height / 2 - kButtonDrop};
    machineButton_ =
        machine.add(ui::Button::create(image("wm_button_1.png"), image("wm_button_2.png")),
                    {.at = buttonPlace});
    machineButton_->setOnClick([this] { onMachinePressed(); });
    leftCardSlot_ = addCardSlot(buttonPlace - Vec2(kSlotDistance, 0));
    rightCardSlot_ = addCardSlot(buttonPlace + Vec2(kSlotDistance, 0));

    frame_.progress->setMax(problems_.size());
    frame_.progress->setCurrent(currentProblemID_);
    return true;
}

// The body that holds the machine's parts, in the game's coordinates, and scaled with them. The
// body reaches nearly across the window, so it also shrinks, its foot kept in place, until its top
// clears the back button.
void WordMachineScene::addMachine(int wheels) {
    const float foot = (gameSize_.height - kBodyHeight) / 2;
    const float top = frame_.areaUnderBackButton().minY() - kBackButtonClearance;
    const float scale =
        std::min({1.0f, kMachineRoom / bodyWidth(wheels), (top - foot) / kBodyHeight});
    machine_ =
        frame_.gameNode->add(create<Node>(), {.at = {gameSize_.width / 2, foot * (1 - scale)},
                                              .anchor = Anchor::MiddleBottom,
                                              .size = gameSize_,
                                              .scale = scale});
    const auto addStretched = [this](const char* name, Size size, Vec2 at) {
        const Rect centre{kStretchedEnd, 0, kStretchedWidth - 2 * kStretchedEnd, size.height};
        auto part = NineSlice::create(image(name), {.centre = centre});
        if (part) part->setContentSize(size);
        machine_->addIfAny(std::move(part), {.at = at});
    };
    const float middle = gameSize_.width / 2;
    addStretched("wm_body.png", {bodyWidth(wheels), kBodyHeight}, gameSize_.middle());
    addStretched("wm_reel_panel.png",
                 {std::max(kPanelWidth, rowWidth(wheels) + 2 * kPanelRim), kPanelHeight},
                 {middle, gameSize_.height / 2 + kRowRise});
    addStretched("wm_console.png", {bodyWidth(wheels) - kConsoleInset, kConsoleHeight},
                 {middle, kConsoleRise});
}

LetterWheel* WordMachineScene::CreateWheel(WordType type, bool playsTicks) {
    auto wheel = create<LetterWheel>();
    wheel->setup(type == CONSONANT ? kConsonants : kVowels, kWindow, kVisibleLetters, kFontSize,
                 kEdgeScale, playsTicks);
    return machine_->add(wheel);
}

void WordMachineScene::initWheels(int count, const std::string& pattern) {
    wheelCount_ = count;
    const float scale = wheelScale(count);
    const float spacing = kWheelSpacing * scale;
    const float firstX = machine_->width() / 2 - float(count - 1) * spacing / 2;
    const float y = gameSize_.height / 2 + kRowRise;
    Node& machine = *machine_;
    for (int i = 0; i < count; ++i) {
        const Vec2 centre{firstX + float(i) * spacing, y};
        Sprite* drum =
            machine.add(Sprite::create(image("wm_4letters_slotwheel_2.png")), {.at = centre});
        drum->setScale(scale, 1);
        LetterWheel* wheel =
            CreateWheel(pattern[i] == 'C' ? CONSONANT : VOWEL, i >= count - kTickingWheels);
        wheel->apply({.at = centre, .anchor = Anchor::Middle});
        wheel->setScale(scale, 1);
        wheels_.push_back(wheel);
    }
    for (int i = 0; i < count; ++i) {
        Vec2 centre{firstX + float(i) * spacing, y};
        std::string frame = "wm_oneslot_frame.png";
        if (i == 0) {
            frame = "wm_oneslot_frame_left.png";
            centre.x -= 3;
        } else if (i == count - 1) {
            frame = "wm_oneslot_frame_right.png";
            centre.x += 3;
        }
        machine.add(Sprite::create(image(frame)), {.at = centre})->setScale(scale, 1);
    }
}

// Cards drop into the slot from above, hidden until they are in it.
Node* WordMachineScene::addCardSlot(Vec2 centre) {
    Node* slot =
        machine_->add(create<Node>(), {.at = centre, .anchor = Anchor::Middle, .size = cardSize()});
    const Vec2 middle = cardSize().middle();
    slot->add(Sprite::create(image("wm_word_frame_2.png")), {.at = middle});
    auto stencil = Sprite::create(image("wm_wordslot_card.png"));
    stencil->apply({.at = middle, .scale = kStencilScale});
    auto* clip = slot->add(ClippingNode::create(stencil, {.alphaThreshold = kStencilThreshold}));
    Node* cards = clip->add(create<Node>(), {.size = cardSize()});
    slot->add(Sprite::create(image("wm_word_frame.png")), {.at = middle});
    return cards;
}

void WordMachineScene::onMachinePressed() {
    leftCardSlot_->removeAllChildren();
    rightCardSlot_->removeAllChildren();
    wrongButton_ = rightButton_ = nullptr;
    picksAllowed_ = false;
    startMachine();
    machineButton_->setEnabled(false);
    sounds().playEffectSound(kMachineButtonSound);
}

void WordMachineScene::startMachine() {
    currentProblem_ = problems_.problemByID(currentProblemID_);
    isLegit_ = currentProblem_.legitType();
    wheelWord_ = currentProblem_.word;

    const std::size_t count = wheels_.size();
    landingSounds_.assign(count, {});
    stopDelays_.assign(count, 0);
    for (std::size_t i = count; i-- > 0;) {
        const char letter = zavedorovu::toUpper(wheelWord_.at(i));
        const WheelSpin spin = spinOf(i, count);
        wheels_[i]->start(float(randomInt(spin.slowest, spin.fastest)));
        stopDelays_[i] = spin.delay;
        landingSounds_[i] = CommonSound::soundForPhonic(std::string(1, letter)).preloaded();
    }
    stopWheel(0);
}

// Each wheel, as it lands, sounds its letter and tells the next one to stop.
void WordMachineScene::stopWheel(std::size_t index) {
    const char letter = zavedorovu::toUpper(wheelWord_.at(index));
    wheels_[index]->stop(letter, stopDelays_[index], [this, index] {
        landingSounds_[index].play();
        if (index + 1 < wheels_.size()) return stopWheel(index + 1);
        onWheelsStop();
    });
}

void WordMachineScene::onWheelsStop() {
    after(
        kSpeakDelay,
        [this] {
            VoiceMoldManager::shared().speak(currentProblem_.speakWord);
            showImageCard();
        },
        kSpeakKey);
}

void WordMachineScene::showImageCard() {
    if (!isLegit_) return handleMadeupWordDone();
    const Seconds wrongPause = randomFloat(0, kLongestCardPause);
    const Seconds rightPause = randomFloat(0, kLongestCardPause);
    speakMachineWord_ = currentProblem_.speakWord;
    const bool isWrongLeft = randomInt(0, 1) == 1;
    Node& wrongSlot = isWrongLeft ? *leftCardSlot_ : *rightCardSlot_;
    Node& rightSlot = isWrongLeft ? *rightCardSlot_ : *leftCardSlot_;
    wrongCardNode_ = makeCard(currentProblem_.wrongCard, wrongSlot, wrongPause, wrongButton_);
    rightCardNode_ = makeCard(currentProblem_.correctCard, rightSlot, rightPause, rightButton_);
    wrongButton_->setOnClick([this] { onWrongPick(); });
    rightButton_->setOnClick([this] { onRightPick(); });
    rightButton_->setTag(0);
}

// The card takes no pick before it has landed.
Node* WordMachineScene::makeCard(const std::string& picture, Node& slot, Seconds pause,
                                 ui::Button*& button) {
    const Vec2 rest = cardSize().middle();
    Node* card = slot.add(
        create<Node>(),
        {.at = rest + Vec2(0, cardSize().height), .anchor = Anchor::Middle, .size = cardSize()});
    card->add(Sprite::create(image("wm_wordslot_card.png")), {.at = rest});
    button = card->add(ui::Button::create(kCards + picture), {.at = rest});
    button->setTouchEnabled(false);
    card->run(
        sequence(wait(pause), ease(moveTo(kCardDropTime, rest), curve::bounceOut), [this, button] {
            button->setTouchEnabled(true);
            picksAllowed_ = wrongButton_->isTouchEnabled() && rightButton_->isTouchEnabled();
        }));
    return card;
}

void WordMachineScene::onWrongPick() {
    sounds().playEffectSound(kWrongSound);
    wrongCardNode_->run(
        sequence(easeOut(moveBy(kShakeTime, {-kShakeStep, 0}), kGentleEase),
                 easeInOut(moveBy(2 * kShakeTime, {2 * kShakeStep, 0}), kGentleEase),
                 easeIn(moveBy(kShakeTime, {-kShakeStep, 0}), kGentleEase)));
    answerLog_.record(currentProblemID_, currentProblem_.wrongCard, currentProblem_.correctCard);
}

void WordMachineScene::onRightPick() {
    if (rightButton_->tag() == 1) return;
    rightButton_->setTag(1);
    const Vec2 up{0, cardSize().height};
    wrongCardNode_->run(easeIn(moveBy(kLeaveTime, up), kGentleEase));
    rightCardNode_->setScale(kPraiseScale);
    sounds().playEffectSound(kRightSound);
    frame_.progress->setCurrent(currentProblemID_, /*done=*/true);
    // The praised card is taller than its slot, so it rises by its own drawn height: by one card
    // height its lower edge would stay in the slot's window.
    rightCardNode_->run(sequence(
        wait(kPraisePause), [this] { VoiceMoldManager::shared().speak(speakMachineWord_); },
        wait(kAfterSpeech), easeIn(moveBy(kLeaveTime, up * kPraiseScale), kGentleEase),
        [this] { handleCorrectAnswer(); }));
    answerLog_.record(currentProblemID_, currentProblem_.correctCard, currentProblem_.correctCard);
    picksAllowed_ = false;
    wrongButton_->setTouchEnabled(false);
    rightButton_->setTouchEnabled(false);
}

void WordMachineScene::handleCorrectAnswer() {
    if (isLastProblem()) return handleSuccess();
    ++currentProblemID_;
    machineButton_->setEnabled(true);
    frame_.progress->setCurrent(currentProblemID_);
}

void WordMachineScene::handleMadeupWordDone() {
    if (isLastProblem()) return handleSuccess();
    ++currentProblemID_;
    machineButton_->setEnabled(true);
}

void WordMachineScene::handleSuccess() {
    completeGameAfter(kPopupDelay);
}
