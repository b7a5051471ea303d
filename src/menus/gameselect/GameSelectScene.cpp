/*
 * Shows the games of the selected day as a row of buttons under the level's bird, and starts the
 * one that is tapped. init builds the fixed parts once, while onEnter rebuilds everything that
 * depends on the user: showLevel replaces the bird, the buttons and the panel's texts, and sets
 * day_ on the way. After that onEnter plays the intro on the first visit, or checks the day and
 * lets the eggs fly again if the level or the day has changed. Taps pass only while leaving_ is
 * false and the back button is enabled.
 */
#include "menus/gameselect/GameSelectScene.h"

#include "base/Random.h"
#include "core/CCAppController.h"
#include "core/CurriculumManager.h"
#include "core/StrictLogManager.h"
#include "core/UserManager.h"
#include "engine/Actions.h"
#include "locale/GameSoundManager.h"
#include "menus/common/Bird.h"
#include "menus/common/MenuParts.h"
#include "menus/common/Navigation.h"
#include "menus/common/Scenery.h"
#include "toolkit/GameFrame.h"
#include "toolkit/Labels.h"
#include "toolkit/Motions.h"

namespace {

constexpr Vec2 kBirdPosition{1280, 600};
// Raised from 150, at which the frames stood 3 pixels above the window's lower edge: now some 20.
constexpr float kRowHeight = 190;

constexpr Size kPanelSize{670, 162};
constexpr Vec2 kDayPanelPosition{626, 60};
constexpr auto kCourseTitleName = "courseTitle";
const TextStyle kCourseStyle{
    .font = kSystemFont, .size = kSmallestTextSize, .color = {255, 240, 184}};
constexpr Vec2 kCourseOffset{0, -25};
constexpr float kDaySize = kSmallestTextSize;
constexpr Color kDayColor{255, 205, 66};
constexpr Vec2 kDayOffset{20, -5};

constexpr Seconds kDropDelay = 0.2f;
constexpr Seconds kDropTime = 0.12f;
constexpr Seconds kSlideDelay = 0.5f;
constexpr Seconds kSlideTime = 0.2f;

constexpr Seconds kSpawnDelay = 0.2f;
constexpr Seconds kLongestStagger = 0.3f;
constexpr Seconds kGrowTime = 0.7f;
constexpr Seconds kFlightTime = 1;
constexpr float kFlightRise = 120;
constexpr Vec2 kBounce{0, 50};
constexpr Seconds kBounceTime = 0.12f;

// From `start` to where the node now is.
void slideIn(Node& node, Vec2 start) {
    // The target is read from the node before the line below moves it away, so the order of the
    // two calls matters.
    node.run(
        sequence(wait(kSlideDelay), easeOut(moveTo(kSlideTime, node.position()), kGentleEase)));
    node.setPosition(start);
}

// An egg's arc over `way`, and its bounce, growing to `size`.
Action flight(Vec2 way, float size) {
    // The moves are relative, so the sideways and the upright ones add up. From the bird at y 600
    // to the row at y 190, way.y is -410: the egg rises 120, then falls 530, and lands after one
    // second. The bounce goes 50 down and 50 back, which leaves the end point unchanged.
    return together(scaleTo(kGrowTime, size), moveBy(kFlightTime, {way.x, 0}),
                    sequence(easeOut(moveBy(kFlightTime / 2, {0, kFlightRise}), kGentleEase),
                             easeIn(moveBy(kFlightTime / 2, {0, way.y - kFlightRise}), kGentleEase),
                             easeIn(moveBy(kBounceTime, -kBounce), kGentleEase),
                             easeOut(moveBy(kBounceTime, kBounce), kGentleEase)));
}

void playMusic() {
    sounds().playBGM(kTitleMusic, /*loop=*/false);
}

}  // namespace

Ref<Scene> GameSelectScene::createScene() {
    return sceneWith(create<GameSelectScene>());
}

void GameSelectScene::init() {
    // Asks the user for the level and the day, because levelID_ and day_ are not filled until
    // onEnter.
    eventLog().dailyGameChoice_Begin(currentUser().getCurrentLevelID(), currentUser().selectedDay);
    gameNode_ = add(create<Scenery>());
    addStage();

    backButton_ = addBackButton(*this);
    backButton_->onBack = [this] {
        stopAllActions();
        sounds().stopBGM();
        eventLog().dailyGameChoice_End_Quit(levelID_, day_);
    };
    coinTab_ = addCoinTab(*this);
    SoundEffect(kSelectSound).preload();
}

void GameSelectScene::addStage() {
    // Divided by the scenery's scale, since the area is its child and is scaled with it.
    const Size size = Scenery::kSize / gameNode_->scale();
    stageNode_ = gameNode_->addArea(size);
    const auto addLeaves = [&](const Leaves& leaves) {
        return stageNode_->add(Sprite::create(leaves.picture), leaves.placementIn(size));
    };
    leftLeaves_ = addLeaves(Scenery::kLeftLeaves);
    rightLeaves_ = addLeaves(Scenery::kRightLeaves);
    panelNode_ = stageNode_->add(create<Node>(), {.anchor = Anchor::MiddleTop, .size = kPanelSize});
    dayPanel_ = panelNode_->add(Sprite::create("MainScene/panel_day.png"),
                                {.at = kDayPanelPosition, .anchor = Anchor::MiddleLeft});
}

void GameSelectScene::onEnter() {
    // isClosing reads this switch, so enabling the button also opens the board to taps again.
    backButton_->setTouchEnabled(true);
    stopAllActions();
    leaving_ = false;
    panelNode_->stopAllActions();
    // Puts the panel back where it belongs after a slide that may have been cut short. playIntro
    // takes this position as the end of its slide, so it has to be set first.
    panelNode_->setPosition(stageNode_->contentSize().at(Anchor::MiddleTop));

    // Copied before showLevel replaces the bird, and compared with the new state further down.
    const std::string formerLevelID = currentBird_ ? currentBird_->levelID : "";
    const int formerDay = day_;
    levelID_ = currentUser().getCurrentLevelID();
    // Also done when no curriculum is found for the level, so no button of an earlier one stays
    // behind.
    clearGameButton();
    if (const auto* level = CurriculumManager::getInstance().findCurriculum(levelID_)) {
        showLevel(*level);
    }
    sounds().stopBGM();

    // The first visit ends here, without a check of the day. The flag is still true while
    // showLevel runs above, and refreshGameButtonForSpecialCourse relies on that.
    if (std::exchange(firstEnter_, false)) return playIntro();
    checkDayClear();
    if (currentBird_ && (currentBird_->levelID != formerLevelID || day_ != formerDay)) {
        spawnGameEggs(kSpawnDelay);
    } else {
        playMusic();
    }
}

void GameSelectScene::showLevel(const LevelCurriculum& level) {
    const UserManager& user = currentUser();
    if (birdShadow_) birdShadow_->removeFromParent();
    birdShadow_ = gameNode_->ground().add(Sprite::create("MainScene/character_shadow.png"),
                                          {.at = kBirdPosition});

    const auto bird = Bird::create(level.categoryChar, level.levelNumber, levelID_);
    const bool isHatched = user.getPretestProgressType(levelID_) != PretestProgressType::Required;
    bird->setStatus(isHatched ? Bird::BirdStatus::Creature : Bird::BirdStatus::Egg);
    bird->onTap = [this] { currentBird_->runTouchAnimation(); };
    setCurrentBird(bird);

    if (user.gameTestingMode) {
        addAllDebugGameButtons(level.categoryChar);
    } else {
        bird->setBirdProgress(user.ratioDayCleared(levelID_));
        // Keeps the day within the level: with 5 days, a selected day of 8 becomes 5.
        day_ = std::min(user.selectedDay, level.numDays);
        if (level.findDay(day_)) addDayGameButtons(level, day_);
    }
    // Measures the new bird, so it can only follow setCurrentBird. fillPanel in turn prints day_,
    // which must be settled by then.
    fitShadowToBird();
    fillPanel(level);
}

void GameSelectScene::setCurrentBird(const Ref<Bird>& bird) {
    if (currentBird_) currentBird_->removeFromParent();
    currentBird_ = gameNode_->add(bird, {.at = kBirdPosition});
}

void GameSelectScene::fitShadowToBird() {
    // A bird 300 wide over a shadow picture 200 wide gives a scale of 1.5.
    birdShadow_->setScale(currentBird_->boundingBox().size.width / birdShadow_->width());
}

void GameSelectScene::fillPanel(const LevelCurriculum& level) {
    // The title is found by name and replaced. The course's name is its child and goes with it.
    panelNode_->removeChild(kCourseTitleName);
    const auto picture = level.categoryChar == kLiteracyCourse ? "MainScene/panel_english.png"
                                                               : "MainScene/panel_math.png";
    Sprite* title = panelNode_->add(Sprite::create(picture),
                                    {.at = panelNode_->middle(), .name = kCourseTitleName});
    title->add(Label::create(nativeForm(level.categoryName), kCourseStyle),
               {.at = title->middle() + kCourseOffset});

    dayPanel_->removeAllChildren();
    dayPanel_->add(MavoUtil::createLabel(std::to_string(day_), kDaySize, {}, kBoldFont, kDayColor),
                   {.at = dayPanel_->middle() + kDayOffset});
}

void GameSelectScene::playIntro() {
    if (currentBird_) {
        // Starts the bird above the scenery's upper edge, from where it drops to its usual place.
        currentBird_->setY(Scenery::kSize.height + currentBird_->height());
        currentBird_->run(
            sequence(wait(kDropDelay), easeOut(moveTo(kDropTime, kBirdPosition), kSharpEase)));
    }
    const float leavesWidth = leftLeaves_->width();
    slideIn(*leftLeaves_, {-leavesWidth, leftLeaves_->position().y});
    slideIn(*rightLeaves_, {Scenery::kSize.width + leavesWidth, rightLeaves_->position().y});
    slideIn(*panelNode_, panelNode_->position() + Vec2{0, kPanelSize.height});
    spawnGameEggs(kSpawnDelay);
}

void GameSelectScene::spawnGameEggs(Seconds delay) {
    SoundEffect(kLandingSound).preload();
    playMusic();
    // Timed for an egg that leaves without a stagger: 0.2 + 1 = 1.2 seconds in. The others land up
    // to 0.3 seconds later. It runs on the scene itself, so that stopAllActions cancels it.
    run(sequence(wait(delay + kFlightTime), playing(kLandingSound)));

    for (GameButton* button : gameButtons_) {
        // Place and size are the flight's goal and must be read before apply puts the button on
        // the bird at scale 0.
        const Vec2 way = button->position() - kBirdPosition;
        const float size = button->scale();
        button->apply({.at = kBirdPosition, .scale = 0});
        button->run(sequence(wait(delay + randomFloat(0, kLongestStagger)), flight(way, size)));
    }
}

// The level must have this day, because findDay's result is used unchecked here and in
// addGameButton. showLevel tests it before calling.
void GameSelectScene::addDayGameButtons(const LevelCurriculum& level, int day) {
    clearGameButton();
    for (int index = 0; index < std::ssize(level.findDay(day)->games); ++index) {
        addGameButton(level, day, index);
    }
    layoutGameButton();
    refreshGameButtonForSpecialCourse();
    if (currentUser().debugMode) addDebugPanel(level, day);
}

void GameSelectScene::addGameButton(const LevelCurriculum& level, int day, int gameIndex) {
    const UserManager& user = currentUser();
    const DayCurriculum& record = *level.findDay(day);
    const GameDescription& game = record.games[gameIndex];
    const bool isSpecial = level.levelNumber == kSpecialCourseLevel;
    const bool isCleared = user.isGameCleared(level.levelID, day, gameIndex);
    // True for a finished game while others of its day are still open. Such a button gets no tap
    // handler outside a special course; once the whole day is cleared, its games can be played
    // again.
    const bool awaitsItsDay = isCleared && !user.isDayCleared(level.levelID, day);

    GameButton* button =
        gameNode_->add(create<GameButton>(game.gameName, GameButton::iconOf(game, isSpecial)));
    gameButtons_.push_back(button);
    button->addLevel(game);
    button->showLevel(!isCleared);
    if (isCleared) button->addClearedCover(isSpecial);
    if (awaitsItsDay && !record.isEggQuiz &&
        user.getPretestProgressType(level.levelID) != PretestProgressType::Passed) {
        button->addCoinCover();
    }
    if (!awaitsItsDay || isSpecial) {
        button->setOnTap([this] { return takesTaps() && !isClosing(); },
                         [this, gameIndex] { startGame(gameIndex); });
    }
}

void GameSelectScene::layoutGameButton() {
    if (currentUser().gameTestingMode) return layOutTestingButtons();
    // Equal gaps, also at both ends: 3 buttons in a width of 2560 give a step of 640 and stand at
    // 640, 1280 and 1920.
    const float step = gameNode_->width() / (gameButtons_.size() + 1);
    for (size_t index = 0; index < gameButtons_.size(); ++index) {
        gameButtons_[index]->setPosition({(index + 1) * step, kRowHeight});
    }
}

void GameSelectScene::refreshGameButtonForSpecialCourse() {
    if (currentBird_->level != kSpecialCourseLevel) return;
    const int progress = currentUser().getSpecialCourseCurrentProgress(levelID_, day_);
    // On the first visit a finished round starts over: with 3 games, a progress of 3 goes back to
    // 0. On later visits it is left as it is.
    if (firstEnter_ && progress >= std::ssize(gameButtons_)) {
        currentUser().setSpecialCourseCurrentProgress(levelID_, day_, 0);
    }
    // Takes back what addGameButton did to the cleared games, so that each one shows its level and
    // no cover.
    for (GameButton* button : gameButtons_) {
        button->showLevel(true);
        button->showCover(GameButton::kBlockCoverName, false);
        button->showCover(GameButton::kCoinCoverName, false);
    }
}

void GameSelectScene::clearGameButton() {
    // Both members are emptied before the nodes are removed, so neither is left pointing at a
    // removed node.
    if (Node* panel = std::exchange(debugPanel_, nullptr)) panel->removeFromParent();
    for (GameButton* button : std::exchange(gameButtons_, {})) button->removeFromParent();
}

void GameSelectScene::startGame(int gameIndex) {
    eventLog().dailyGameChoice_ChooseDailyGame(levelID_, day_, gameIndex);
    // Blocks a second tap while the game starts. onEnter lifts it on return.
    leaving_ = true;
    SoundEffect(kButtonSound).play();
    launcher().startCurriculumGame(levelID_, day_, gameIndex);
}

bool GameSelectScene::takesTaps() const {
    return !leaving_ && canNavigate();
}

bool GameSelectScene::isClosing() const {
    return !backButton_->isTouchEnabled();
}
