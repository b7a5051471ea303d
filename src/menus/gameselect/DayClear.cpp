// The game-select board's check for a completed day, and the celebration of one.
#include "core/CurriculumManager.h"
#include "core/StrictLogManager.h"
#include "core/UserManager.h"
#include "engine/Actions.h"
#include "locale/GameSoundManager.h"
#include "locale/LanguageManager.h"
#include "menus/common/Bird.h"
#include "menus/common/Navigation.h"
#include "menus/gameselect/GameSelectScene.h"
#include "toolkit/CoinTab.h"
#include "toolkit/Motions.h"
#include "toolkit/Sounds.h"
#include "toolkit/ZaveDorovuBackButton.h"

namespace {

constexpr auto kJumpSound = "Common/Sounds/Effect/SFX_Jump.m4a";
constexpr auto kGrowSound = "Common/Sounds/Effect/SFX_Grow.m4a";

constexpr Seconds kPause = 1;
constexpr Vec2 kHop{0, 30};
constexpr Seconds kHopRiseTime = 0.3f;
constexpr int kHops = 2;
constexpr Vec2 kLeap{0, 150};
constexpr Seconds kLeapRiseTime = 1.6f;
constexpr Vec2 kCoinsAboveBird{0, 300};

Action jump(Seconds riseTime, Vec2 rise, Action atTheTop = {}) {
    return sequence(playing(kJumpSound), hop(riseTime, rise, atTheTop));
}

}  // namespace

// Acts on the selected day in one of three ways: it celebrates when all its games are cleared,
// sends a failed placement back to day 1, or leaves the board as it is.
void GameSelectScene::checkDayClear() {
    UserManager& user = currentUser();
    const auto* level = CurriculumManager::getInstance().findCurriculum(user.getCurrentLevelID());
    const int day = user.selectedDay;
    // The methods called from here dereference findDay(day) without a check, so a missing day has
    // to stop at this point.
    if (!level || !level->findDay(day)) return;

    const PretestProgressType placement = user.getPretestProgressType(level->levelID);
    const bool grows =
        placement != PretestProgressType::Passed && placement != PretestProgressType::Failed;
    if (!grows) currentBird_->setStatus(Bird::BirdStatus::Egg);

    // A day already cleared is not paid again, except a completed day of the special course, which
    // earns a smaller reward when repeated.
    if (user.isDayCleared(level->levelID, day) && !isSpecialDayDone(*level, day)) return;
    if (areAllGamesCleared(*level, day)) {
        clearDay(*level, day, grows);
    } else if (placement == PretestProgressType::Failed) {
        returnToFirstDay(*level);
    }
}

void GameSelectScene::returnToFirstDay(const LevelCurriculum& level) {
    currentUser().setCurrentDay(level.levelID, 1);
    currentUser().selectedDay = 1;
    // Without this, a tap during the pause could leave the board before the queued popMenu does.
    backButton_->setTouchEnabled(false);
    run(sequence(wait(kPause), [] { popMenu(); }));
}

void GameSelectScene::clearDay(const LevelCurriculum& level, int day, bool grows) {
    UserManager& user = currentUser();
    user.setFishPresentEnable(
        makeLevelID(currentLanguageTag(), currentBird_->course, kFishBowlLevel), true);
    backButton_->setTouchEnabled(false);
    sounds().stopBGM();

    // Must come before setDayCleared, because the reward depends on what was cleared until now: an
    // ordinary special day pays 20 coins the first time, but would already count as repeated and
    // pay 10.
    const DayReward reward = rewardFor(level, day);
    user.setDayCleared(level.levelID, day);
    // The coins are stored before the celebration starts, so the total does not wait for the
    // animation.
    user.updateStars(user.getStars() + reward.coins);

    SoundEffect(kJumpSound).preload();
    SoundEffect(kGrowSound).preload();
    if (grows) currentBird_->loadAnimation();
    currentBird_->run(clearSequence(level, day, reward, grows));
}

// The steps run long after this returns. They copy day, reward and grows but hold `level` by
// reference, so the curriculum must stay in place until the last step.
Action GameSelectScene::clearSequence(const LevelCurriculum& level, int day, DayReward reward,
                                      bool grows) {
    const auto pay = [=, this, &level] {
        if (grows) currentBird_->runTouchAnimation();
        throwCoins(level, day, reward);
    };
    // Runs at the top of the leap. The day is already marked as cleared by then, so the ratio
    // includes it.
    const auto grow = [=, this, &level] {
        if (grows) {
            currentBird_->setBirdProgress(currentUser().ratioDayCleared(level.levelID));
            currentBird_->runTouchAnimation();
        }
        SoundEffect(kGrowSound).play();
        fitShadowToBird();
    };
    const auto leave = [=, this, &level] {
        eventLog().dailyGameChoice_End_Complete(level.levelID, day);
        backButton_->setTouchEnabled(true);
        popMenu();
    };
    // A pause of one second, two hops of 30 units, the coins, a leap of 150 units with the growth
    // at its top, and then back to the menu before.
    return sequence(wait(kPause), repeat(jump(kHopRiseTime, kHop), kHops), pay,
                    jump(kLeapRiseTime, kLeap, grow), leave);
}

void GameSelectScene::throwCoins(const LevelCurriculum& level, int day, DayReward reward) {
    for (GameButton* button : gameButtons_) button->showCover(GameButton::kCoinCoverName, false);
    const DayCurriculum& record = *level.findDay(day);
    // The coin tab gets a world position, while the bird's position is relative to its parent; the
    // 300 units are added in the parent's space, before the conversion.
    const Vec2 start = currentBird_->parent()->toWorld(currentBird_->position() + kCoinsAboveBird);
    // Still true after setDayCleared, since it compares the stored progress with the number of
    // games and not the cleared mark.
    if (isSpecialDayDone(level, day)) {
        coinTab_->addCoinForSpecialCourse(record.numGames, reward.coins, start, reward.levelBonus);
    } else {
        coinTab_->addCoin(reward.coins, start, /*row=*/!record.isEggQuiz);
    }
}
