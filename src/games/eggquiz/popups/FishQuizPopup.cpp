/*
 * Shows the result of a fish-bowl test, then moves the bowl's progress on. A failure picks its
 * look from the number of earlier tries and raises that number. A success builds the scenery,
 * loads the collection and either awards the usual reward at once or lets a spin choose between it
 * and a rare one. Until the spin ends, owedReward_ holds the reward that onExit must still hand
 * over; collect clears it, so a reward is stored once. The scenery has to come first, since the
 * rewards are placed by glow_ and setCelebrating uses its nodes.
 */
#include "games/eggquiz/popups/FishQuizPopup.h"

#include "base/Random.h"
#include "core/Curriculum.h"
#include "core/FishTest.h"
#include "core/UserManager.h"
#include "engine/Actions.h"
#include "games/eggquiz/Style.h"
#include "games/eggquiz/popups/PopupParts.h"
#include "games/eggquiz/popups/SwapNode.h"
#include "locale/GameSoundManager.h"
#include "locale/LanguageManager.h"
#include "toolkit/fish/Fish.h"

using namespace EggQuiz;

namespace {

constexpr int kHighestFailingPercent = 60;
constexpr int kPerfectPercent = 100;
constexpr int kPlainSkin = 1;  // the only one that rare rewards have
const std::string kFont = kDisplayFont;

// What differs between a first failure and later ones. The effect is a full path, while the voice
// is a bare name to which playVoice adds the sounds folder. The picture is a name for partSprite,
// the text a translation key and the button a base name without its endings.
struct FailureLook {
    std::string effect;
    std::string voice;
    std::string picture;
    std::string text;
    std::string button;
    bool greyReward;
};

const FailureLook kFirstFailure{"Common/Sounds/Effect/sfx_grow.m4a",
                                "dontgiveupletstryagain.m4a",
                                "pretest_image_fishbowl_result_02_colour.png",
                                "Don't give up! Let's try it again!",
                                kCheckButton,
                                false};
const FailureLook kLaterFailure{kFailureSound,
                                "tryagaintoaddmeseaworld.m4a",
                                "pretest_image_fishbowl_result_02.png",
                                "Try again to add me to your sea world!",
                                kBackButton,
                                true};

// Speech goes through the music player and not through playEffectSound, so it is started
// separately from the effect that accompanies it.
void playVoice(const std::string& name) {
    sounds().playBGM(kSoundsFolder + name, /*loop=*/false);
}

// 0 when none is.
int highestClearedLevel(char course) {
    for (int level = kSpecialCourseLevel - 1; level > 0; --level) {
        if (currentUser().isLevelCleared(makeLevelID(currentLanguageTag(), course, level))) {
            return level;
        }
    }
    return 0;
}

}  // namespace

// The limit itself still fails: 60 is a failure, 61 a pass.
bool FishQuizPopup::passes(int percent) {
    return percent > kHighestFailingPercent;
}

void FishQuizPopup::setFishCompleted(char course, int fishLevel, int index, int percent) {
    // A first failure keeps the fish level for the retry.
    const bool movesOn = passes(percent) || getTryCountFishTest() != 0;
    if (passes(percent)) {
        showSuccess(course, fishLevel, percent);
    } else {
        showFail(course, fishLevel);
    }

    // Only now: a result that could not be shown must not use up the child's turn.
    const std::string bowl = fishBowlLevelID(course);
    currentUser().setFishPresentCurrentProgressIndex(bowl, fishLevel, index + 1);
    currentUser().setFishPresentEnable(bowl, false);
    if (movesOn) {
        // Wraps round after the highest cleared level. With level 5 cleared, fish level 2 leads to
        // 3, and 5 leads to 6 % 6 = 0. With none cleared the divisor is 1, so the result is always
        // 0 and there is no division by zero.
        const int next = (fishLevel + 1) % (highestClearedLevel(course) + 1);
        currentUser().setFishPresentCurrentProgressLevel(bowl, next);
    }
}

void FishQuizPopup::showFail(char course, int fishLevel) {
    constexpr Size kRewardSize{420, 346};
    constexpr float kRewardDepth = 162;  // in the picture

    // Chosen before the count goes up at the end of this method, so that the first failure still
    // finds 0.
    const FailureLook& look = getTryCountFishTest() == 0 ? kFirstFailure : kLaterFailure;
    sounds().playEffectSound(look.effect);
    playVoice(look.voice);

    Node* window = addTitledWindow(*this, course, fishLevel, kFont);
    Node* bowl = window->add(partSprite(look.picture), {.at = window->middle()});
    // Hung on the bowl's picture, not on the popup, so the depth is measured from the picture's
    // upper edge.
    bowl->add(
        Fish::create(course, fishLevel + 1, /*rare=*/false, kPlainSkin, look.greyReward),
        {.at = belowTop(*bowl, kRewardDepth), .anchor = Anchor::MiddleTop, .size = kRewardSize});
    add(createPhrase(look.text, kMessageFontSize, kBrown, kFont),
        {.at = belowTop(*this, kMessageDepth)});
    addDismissButton(*this, look.button, kButtonDepth);
    increaseTryCountFishTest();
}

void FishQuizPopup::showSuccess(char course, int fishLevel, int percent) {
    addSuccessScenery();
    // Kept in a member because the reward may be stored only after the spin, and collect then
    // works from this same list.
    collection_ = FishCollection::loadFishDataFromDB();
    const int skin =
        collection_.generateFishSkin(Fish::getFishID(course, fishLevel + 1, /*rare=*/false));
    Fish* usual = addReward(course, fishLevel, /*rare=*/false, skin);
    // Only failing results and 100 are excluded here, so 61 to 99 give the usual reward at once.
    // At 100 both rewards are added at the same place and the spin shows one at a time.
    if (percent < kPerfectPercent) {
        award(*usual);
    } else {
        spinBetween(usual, addReward(course, fishLevel, /*rare=*/true, kPlainSkin));
    }
}

void FishQuizPopup::addSuccessScenery() {
    constexpr Vec2 kBowlRise{0, 70};
    constexpr float kRewardDepth = 368;  // in the picture
    constexpr Vec2 kTextDrop{0, -320};
    constexpr Vec2 kPlaqueDrop{0, -325};

    const Vec2 place = middle() + kBowlRise;
    // Created before the glow because its height is needed to place the glow, but added after it
    // so that the glow lies behind.
    const Ref<Sprite> bowl = partSprite("pretest_image_fishbowl_result_01.png");
    // Turns a depth below the picture's upper edge into an offset from its centre. For a bowl 1000
    // high that is 500 - 368 = 132 above the centre.
    glow_ = add(createGlow(), {.at = place + Vec2{0, bowl->height() / 2 - kRewardDepth}});
    add(bowl, {.at = place});
    // The text's plaque comes with the text, rather than waiting empty while the reward spins.
    plaque_ =
        add(partSprite("pretest_image_fishbowl_result_plaque.png"), {.at = place + kPlaqueDrop});
    congratulation_ = add(createPhrase("Congratulations!\nSee you at your sea world!",
                                       kMessageFontSize, kSoftCream, kFont),
                          {.at = place + kTextDrop});
    button_ = addDismissButton(*this, kCheckButton, kCelebrationButtonDepth);
}

Fish* FishQuizPopup::addReward(char course, int fishLevel, bool rare, int skin) {
    constexpr Size kRewardSize{520, 412};
    return add(Fish::create(course, fishLevel + 1, rare, skin, /*grey=*/false),
               {.at = glow_->position(), .anchor = Anchor::Middle, .size = kRewardSize});
}

void FishQuizPopup::spinBetween(Fish* usual, Fish* rare) {
    constexpr Seconds kSpinDelay = 1;
    constexpr Seconds kSpinTime = 8;
    constexpr float kSlowingRate = 0.15f;
    // 30 and 33 end on the usual reward, 31 and 32 on the rare one.
    constexpr int kFewestSwaps = 30;
    // Two of the four counts end on each reward, so the chances are even. Which ones they are
    // follows from the float rounding in SwapNode, so a new range has to be worked out afresh and
    // not just shifted.
    constexpr int kMostSwaps = 33;
    const int swapCount = randomInt(kFewestSwaps, kMostSwaps);

    setCelebrating(false);
    rare->setVisible(false);
    // The usual reward is owed from before the spin starts. If the popup goes away midway, the
    // child gets that one, even if the rare one is showing at that moment.
    owedReward_ = usual;
    run(sequence(
        wait(kSpinDelay),
        easeIn(FishQuizPopupSpace::SwapNode(kSpinTime, swapCount, usual, rare), kSlowingRate),
        [this, usual, rare] { award(usual->isVisible() ? *usual : *rare); }));
}

// While this is off the check button is disabled, so it can't close the popup in the middle of a
// spin.
void FishQuizPopup::setCelebrating(bool celebrating) {
    glow_->setVisible(celebrating);
    plaque_->setVisible(celebrating);
    congratulation_->setVisible(celebrating);
    button_->setEnabled(celebrating);
}

// The back key can end the quiz during the spin, when the test is already used up.
void FishQuizPopup::onExit() {
    if (owedReward_) collect(*owedReward_);
}

void FishQuizPopup::collect(const Fish& reward) {
    // Cleared first, so that the later onExit finds nothing owed and does not add the reward
    // again.
    owedReward_ = nullptr;
    collection_.addFishToDB(reward.fishID(), reward.skin());
}

// Stores the reward before celebrating, so leaving during the cheer loses nothing.
void FishQuizPopup::award(const Fish& reward) {
    collect(reward);
    setCelebrating(true);
    addConfetti(*this, glow_->position());
    sounds().playEffectSound(kSuccessSound);
    run(sequence(wait(kCheerDelay), [] {
        sounds().playEffectSound(kCheerSound);
        playVoice("congratseeyouseaworld.m4a");
    }));
}
