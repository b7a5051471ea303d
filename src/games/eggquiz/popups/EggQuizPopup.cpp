/*
 * Fills the popup for one outcome of a course test and, for the test at a level's end, also
 * records the result in the user's progress. Four of the five variants start with setCommon, which
 * hangs the titled window; a passed end test does without it and celebrates on the bare popup. The
 * picture makers build a file name from subject and level and can return null, so the variants
 * hand their results to addIfAny. Later additions are drawn over earlier ones, which makes the
 * order of the calls part of the layout. isSpecialTest is read while a variant runs, so changing
 * it afterwards alters nothing already added.
 */
#include "games/eggquiz/popups/EggQuizPopup.h"

#include "base/Random.h"
#include "core/CurriculumManager.h"
#include "core/UserManager.h"
#include "engine/Actions.h"
#include "games/eggquiz/Style.h"
#include "games/eggquiz/popups/PopupParts.h"
#include "locale/LanguageManager.h"
#include "toolkit/Labels.h"
#include "toolkit/Motions.h"
#include "toolkit/ZaveDorovuBackButton.h"

namespace EggQuiz {
namespace {

constexpr float kPictureDepth = 750;
constexpr float kUpperRowDepth = 1130;  // of what stands above the button

// A special test replaces the level altogether: whatever level is passed, the title, creature and
// stored failure use kSpecialCourseLevel.
int shownLevel(int level, bool special) {
    return special ? kSpecialCourseLevel : level;
}

// Passes a null picture on, so callers can test for it. The position counts down from the upper
// edge: in a popup 1800 high, the picture's y is 1800 - 750 = 1050. Callers that add the picture
// without a position of their own rely on this one.
Ref<Sprite> createPicture(const std::string& name, Size popup) {
    const Ref<Sprite> picture = partSprite(name);
    if (picture) picture->setPosition({popup.width / 2, popup.height - kPictureDepth});
    return picture;
}

// Does nothing for a level without a curriculum, since progress is stored under the curriculum's
// level ID.
void storePretestProgress(char course, int level, PretestProgressType progress) {
    const auto* curriculum = CurriculumManager::getInstance().findCurriculum(course, level);
    if (!curriculum) return;
    // Unlocked is final here: neither a pass nor a failure overwrites it. Passed and Failed do
    // replace each other, so the latest result counts.
    if (currentUser().getPretestProgressType(curriculum->levelID) !=
        PretestProgressType::Unlocked) {
        currentUser().setPretestProgressType(curriculum->levelID, progress);
    }
}

// The sparkles are children of the egg, so the field is measured in the egg's own coordinates, 250
// below its upper edge, and moves with it. They start at scale 0 and stay unseen until their
// action enlarges them.
void addSparkles(Node& egg) {
    constexpr int kCount = 3;
    constexpr float kDepth = 250;
    constexpr Size kField{400, 300};

    const Rect field = Rect::around(belowTop(egg, kDepth), kField);
    for (int i = 0; i < kCount; ++i) {
        Node* sparkle = egg.add(Sprite::create("CoopScene/main_effect_sparkle_3.png"),
                                {.at = randomPointIn(field), .scale = 0});
        sparkle->run(twinkling());
    }
}

}  // namespace

Ref<Sprite> createEgg(char course, int level, Size size) {
    return createPicture(fmt::format("popup_egg_{}_{}.png", subjectOf(course), level), size);
}

// Here the subject and the level stand together in the file name, while createEgg puts an
// underscore between them. The formats must match the picture files, so they can't be merged into
// one.
Ref<Sprite> createEggFailed(char course, int level, Size size) {
    return createPicture(fmt::format("pretest_fail_{}{}.png", subjectOf(course), level), size);
}

// Literacy levels have a bird and the levels of any other course a reptile, and the word is part
// of the file name.
Ref<Sprite> createBird(char course, int level, Size size, bool special) {
    const char* kind = course == kLiteracyCourse ? "bird" : "reptile";
    const int number = shownLevel(level, special);
    return createPicture(fmt::format("popup_{}{}_window_{}.png", subjectOf(course), number, kind),
                         size);
}

Ref<Sprite> createBirdFailed(char course, int level, Size size, bool special) {
    const int number = shownLevel(level, special);
    return createPicture(fmt::format("endtest_fail_{}_{}.png", subjectOf(course), number), size);
}

// Adds the glow, then the confetti, then the creature, all around the same point, so the creature
// stands in front of both. The position given here replaces the one from createPicture, because
// without the window the creature belongs 900 below the edge rather than 750.
void EggQuizPopup::setPostCompleted(char course, int level) {
    constexpr float kCreatureDepth = 900;
    constexpr float kHeadlineDepth = 1140;

    if (!isSpecialTest) storePretestProgress(course, level, PretestProgressType::Passed);
    add(createGlow(), {.at = belowTop(*this, kCreatureDepth)});
    addConfetti(*this, belowTop(*this, kCreatureDepth));
    addIfAny(createBird(course, level, contentSize(), isSpecialTest),
             {.at = belowTop(*this, kCreatureDepth)});
    addPhrase("Congratulations!", kHeadlineFontSize, kSoftCream, kHeadlineDepth);
    addDismissButton(*this, kCheckButton, kCelebrationButtonDepth);
}

void EggQuizPopup::setPostFailed(char course, int level) {
    setCommon(course, level);
    // Stored under the level that the title shows, which for a special test is the special
    // course's and not the argument.
    storePretestProgress(course, shownLevel(level, isSpecialTest), PretestProgressType::Failed);
    addIfAny(createBirdFailed(course, level, contentSize(), isSpecialTest));
    addFailureTextAndButton();
}

// The egg goes between the two halves of the ribbon: back, glow, egg, front, then the words on the
// front half. Moving one of these calls changes what covers what. If the level has no egg picture,
// the sparkles are left out too, as they need the egg as their parent.
void EggQuizPopup::setPreCompleted(char course, int level) {
    constexpr float kHeadlineDepth = 965;  // on the ribbon

    setCommon(course, level + 1);
    add(createPicture("popup_window_ribbon_back.png", contentSize()));
    add(createGlow(), {.at = belowTop(*this, kPictureDepth)});
    if (Node* egg = addIfAny(createEgg(course, level + 1, contentSize()))) addSparkles(*egg);
    add(createPicture("popup_window_ribbon_front.png", contentSize()));
    addPhrase("Success!", kHeadlineFontSize, kSoftCream, kHeadlineDepth);
    addPhrase("You passed!", kMessageFontSize, kBrown, kUpperRowDepth);
    addDismissButton(*this, kCheckButton, kButtonDepth);
}

void EggQuizPopup::setPreFailed(char course, int level) {
    setCommon(course, level + 1);
    addIfAny(createEggFailed(course, level + 1, contentSize()));
    addFailureTextAndButton();
}

void EggQuizPopup::setConfirmQuit(char course, int level) {
    setCommon(course, level);
    addIfAny(createEgg(course, level, contentSize()));
    ui::Button* stop = add(createButton("popup_button_test_exit", "Stop the test"),
                           {.at = belowTop(*this, kUpperRowDepth)});
    // Closes the popup before leaving the game's scene. The other button only dismisses the popup,
    // so the test can go on.
    stop->setOnClick([this] {
        dismiss(true);
        ZaveDorovuBackButton::popGameScene();
    });
    addDismissButton(*this, "popup_button_test_backtotest", kButtonDepth, "Go back to test");
}

// The level passed in is the one to be named in the title, so the placement variants hand over
// level + 1.
void EggQuizPopup::setCommon(char course, int level) {
    addTitledWindow(*this, course, shownLevel(level, isSpecialTest), kSystemFont);
}

void EggQuizPopup::addPhrase(const std::string& key, float fontSize, Color color, float depth) {
    add(createPhrase(key, fontSize, color, kSystemFont), {.at = belowTop(*this, depth)});
}

// The two sentences are separate translation keys and are joined only after the lookup. That is
// why the label is made directly: createPhrase would look up the joined text as a single key.
void EggQuizPopup::addFailureTextAndButton() {
    const std::string text =
        localized("You are not ready.") + "\n" + localized("Practice more and try again later.");
    add(MavoUtil::createLabel(text, kMessageFontSize, {}, kSystemFont, kBrown, Align::Center),
        {.at = belowTop(*this, kMessageDepth)});
    addDismissButton(*this, kBackButton, kButtonDepth);
}

}  // namespace EggQuiz
