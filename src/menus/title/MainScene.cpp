/*
 * Runs the title screen, where two coops lead to the literacy and math courses. init builds the
 * scenery and controls, resume refreshes what depends on settings and coins, and onEnter undoes
 * the last zoom, then plays the intro or goes on with the first-time guide. A tap on a coop passes
 * through onCoopTapped, which tests the lock, the manager's tap sequence and the guide in that
 * order before zoomCoop opens the course. touchLocked_ holds back taps during the intro and after
 * a choice, and the guide's progress is kept with the user, so it outlasts this scene.
 */
#include "menus/title/MainScene.h"

#include "base/Palette.h"
#include "base/Singleton.h"
#include "core/CurriculumManager.h"
#include "core/Screens.h"
#include "core/StrictLogManager.h"
#include "core/UserManager.h"
#include "engine/Actions.h"
#include "engine/Files.h"
#include "engine/Stage.h"
#include "engine/Store.h"
#include "engine/TextureCache.h"
#include "host/Host.h"
#include "locale/GameSoundManager.h"
#include "locale/LanguageManager.h"
#include "menus/common/Bird.h"
#include "menus/common/CacheManager.h"
#include "menus/common/MenuParts.h"
#include "menus/common/Navigation.h"
#include "menus/common/PasswordPrompt.h"
#include "menus/course/CoopScene.h"
#include "menus/title/AdminControls.h"
#include "toolkit/Labels.h"
#include "toolkit/MavoLoadingScene.h"
#include "toolkit/Motions.h"
#include "toolkit/Reach.h"
#include "toolkit/Sounds.h"

namespace {

constexpr auto kCourseName = "CoopScene";
constexpr Vec2 kMathCoopPosition{2099, 968};
// 24 further left than 550 from the math coop: the literacy coop's shake turned it into its
// neighbour's room, 3 pixels over it at 1280 x 900.
constexpr Vec2 kLiteracyCoopPosition{1525, 968};
constexpr Vec2 kExitPosition{540, 950};

constexpr Vec2 kHighlightAnchor{0.6, 0.54};
constexpr float kHighlightScale = 1.1f;
constexpr int kHighlightOpacity = 204;
constexpr int kGuideShakes = 100;
constexpr Seconds kHighlightInTime = 1;
constexpr Seconds kHighlightOutTime = 0.8f;
constexpr Seconds kBothCoopsDelay = 2;
constexpr Seconds kShakePause = 1;
constexpr int kSwingsInAShake = 3;
constexpr Seconds kSwingTime = 0.1f;
constexpr float kLeftTilt = -3;
constexpr float kRightTilt = 6;

// At the least size of text, not at 50. While the reviewers' board takes the window's foot, it
// stands at the top, in ink, which its own pale blue is not on the sky.
constexpr float kSignLanguageFontSize = kSmallestTextSize;
constexpr float kSignLanguageY = 150;
constexpr Color kSignLanguageColor{116, 198, 225};
constexpr Color kSignLanguageOnSkyColor = palette::kInk;

// The intro. Delays count from its beginning.
constexpr Seconds kSkyDelay = 0.2f;
constexpr Seconds kSkyRiseTime = 1.8f;
constexpr Seconds kGroundDelay = 1;
constexpr Seconds kGroundRiseTime = 1;
constexpr Seconds kLogoDelay = 1.7f;
constexpr Vec2 kLogoDip{0, -100};
constexpr Seconds kLogoDipTime = 0.2f;
constexpr Seconds kLogoFlightTime = 1;
constexpr Seconds kLockAfterFlight = 0.7f;
constexpr Seconds kExitHopDelay = 1.94f;
constexpr Seconds kFirstCoopHopDelay = 2;
constexpr Seconds kSecondCoopHopDelay = 2.2f;
constexpr Seconds kLeavesDelay = 2.5f;
constexpr Seconds kLeavesSlideTime = 0.2f;
constexpr float kZoom = 5;
constexpr Seconds kZoomTime = 0.5f;
constexpr Seconds kRestartFadeTime = 1;

constexpr auto kLogoSound = "Common/Sounds/Effect/LogoFall.m4a";

Action hopAfter(Seconds delay) {
    constexpr Vec2 kHop{0, 50};
    constexpr Seconds kHalfHop = 0.12f;
    return sequence(wait(delay), hop(kHalfHop, kHop));
}

// Sets the leaves aside at `x`, and gives the action that brings them back.
Action slideInFrom(float x, Node& leaves) {
    // The home position is read before the leaves are set aside, or the slide would end where it
    // starts.
    const Vec2 home = leaves.position();
    leaves.setX(x);
    return sequence(wait(kLeavesDelay), easeOut(moveTo(kLeavesSlideTime, home), kGentleEase));
}

std::string logoPicture() {
    // The path depends on the language code, and a file need not exist for it, so preloadLogo
    // checks before loading.
    const LanguageManager& language = LanguageManager::getInstance();
    return language.findLocalizedResource("System/logo_" + language.languageCode + ".png");
}

}  // namespace

MainSceneSpace::State& MainSceneSpace::state() {
    return singleton<State>();
}

Ref<Scene> MainScene::createScene() {
    const Ref<MainScene> title = create<MainScene>();
    title->setTag(Screens::kTitleTag);
    return sceneWith(title);
}

void MainScene::replaceRunningScene() {
    // Handed over as a function, so the loading scene gets the means to build the title and not a
    // finished one.
    const auto createTitle = [] {
        const Ref<Scene> scene = createScene();
        scene->setName("MainScene");
        return scene;
    };
    stage().replace(MavoLoadingScene::createScene(createTitle), kRestartFadeTime);
}

// Writes to the current user's stored progress and not just to what the title shows.
void MainScene::openAllLevels() {
    for (const auto& [levelID, level] : CurriculumManager::getInstance().levels()) {
        currentUser().setLevelOpen(levelID);
        currentUser().setPretestProgressType(levelID, PretestProgressType::Unlocked);
        for (int day = 0; day < level.numDays; ++day) currentUser().setDayCleared(levelID, day);
    }
}

void MainScene::preloadLogo() {
    if (files::exists(logoPicture())) textureCache().loadInBackground(logoPicture());
}

void MainScene::manageCache() {
    for (const auto& [levelID, level] : CurriculumManager::getInstance().levels()) {
        if (!currentUser().isLevelOpen(levelID)) continue;
        // The bird is made only to load its animation and is never added to the scene. Levels that
        // are not open are passed over.
        Bird::create(level.categoryChar, level.levelNumber, levelID)->loadAnimation();
    }
}

// Building

void MainScene::init() {
    manageCache();
    scenery_ = add(create<Scenery>());
    mathCoop_ = addCoop("MainScene/main_coop_math.png", kMathCoopPosition);
    literacyCoop_ = addCoop("MainScene/main_coop_literacy.png", kLiteracyCoopPosition);
    leavesArea_ = scenery_->addArea(winSize() / scenery_->scale());
    leftLeaves_ = addLeaves(Scenery::kLeftLeaves);
    rightLeaves_ = addLeaves(Scenery::kRightLeaves);
    // Starts invisible. startGuide fades it in, and continueGuide fades it out or hides it.
    coopHighlight_ = scenery_->add(Sprite::create("MainScene/coop_highlight_02.png"),
                                   {.at = kLiteracyCoopPosition,
                                    .anchor = kHighlightAnchor,
                                    .scale = kHighlightScale,
                                    .opacity = 0});
    // The next three steps depend on this order. fitLeavesAbove compares the leaves with the exit
    // and both coops, so all of them must exist, and the tap areas are measured last, because they
    // depend on the leaves' final scale and place.
    addExit();
    fitLeavesAbove();
    hearTapsWithinReach(*leftLeaves_, 'l');
    hearTapsWithinReach(*rightLeaves_, 'r');
    SoundEffect(kSelectSound).preload();

    coinTab_ = addCoinTab(*this);
    // Needs the coin tab made just above, which it keeps and updates.
    adminControls_ = add(create<AdminControls>(coinTab_));
    signLanguageLabel_ =
        add(MavoUtil::createLabel("Sign Language Mode is on", kSignLanguageFontSize, {}, kBoldFont,
                                  kSignLanguageColor),
            {.at = {width() / 2, kSignLanguageY}});
}

ui::Button* MainScene::addCoop(const char* picture, Vec2 position) {
    ui::Button* coop = scenery_->ground().add(ui::Button::create(picture),
                                              {.at = position, .z = Scenery::kBehindGrass});
    coop->setOnClick([this, coop] { onCoopTapped(coop); });
    return coop;
}

// A wide window shows less of the scenery's height, and the leaves, which hang from its top
// corners, came down over the math coop and the exit sign: each is drawn as much smaller, about
// its top corner, as keeps it clear of what stands below it.
void MainScene::fitLeavesAbove() {
    constexpr float kGap = 20;
    // The area is neither turned nor mirrored.
    const auto inLeavesArea = [this](const Node& node) {
        const Rect box = node.worldBox();
        const Vec2 from = leavesArea_->toLocal(box.origin);
        const Vec2 to = leavesArea_->toLocal({box.maxX(), box.maxY()});
        return Rect{from.x, from.y, to.x - from.x, to.y - from.y};
    };
    for (ui::Button* leaves : {leftLeaves_, rightLeaves_}) {
        const Rect hanging = leaves->boundingBox();
        // Begins at the leaves' own lower edge and rises for each thing that stands under them.
        // Leaves already clear of everything therefore come out at scale 1 and are left alone.
        float lowest = hanging.minY();
        for (const ui::Button* standing : {exitButton_, mathCoop_, literacyCoop_}) {
            const Rect below = inLeavesArea(*standing);
            // No overlap from side to side, so this one cannot be covered however low the leaves
            // hang.
            if (below.maxX() <= hanging.minX() || below.minX() >= hanging.maxX()) continue;
            lowest = std::max(lowest, below.maxY() + kGap);
        }
        // Leaves from y 600 to 1000 over a coop whose top is at 680 may come down to 700, with the
        // gap of 20. The scale is 300 / 400 = 0.75.
        const float scale = (hanging.maxY() - lowest) / hanging.size.height;
        if (scale >= 1) continue;
        // Anchored at a lower corner: the top corner stays where it was.
        leaves->setScale(scale);
        // Shrinking about a lower corner brings the top down, so the leaves are raised by the
        // height they lost. In the example above that is 400 * 0.25 = 100, and they then span 700
        // to 1000.
        leaves->setY(leaves->position().y + hanging.size.height * (1 - scale));
    }
}

ui::Button* MainScene::addLeaves(const Leaves& leaves) {
    ui::Button* button = leavesArea_->add(ui::Button::create(leaves.picture),
                                          leaves.placementIn(leavesArea_->contentSize()));
    button->setPressZoom(0);
    // The button itself stays deaf; the widget that hearTapsWithinReach adds to it hears the taps.
    button->setTouchEnabled(false);
    return button;
}

// The leaves hang in from beyond the window's top corners, scenery to a child. What hears an
// adult's taps is the part of them that lies clear of the window's margin, where a finger can
// press.
void MainScene::hearTapsWithinReach(ui::Button& leaves, char tap) {
    constexpr float kRounding = 1;  // of the leaves' units, so that the margin is not cut
    const Rect reach = reachableArea(leaves).grown(-kRounding);
    // Cuts the reachable area down to the leaves' own rectangle, both in the leaves' units.
    const Rect area = Rect({}, leaves.contentSize()).overlap(reach);
    ui::Widget* taps = leaves.add(ui::Widget::create<ui::Widget>(),
                                  {.at = area.middle(), .size = area.size, .name = "taps"});
    taps->setTouchEnabled(true);
    // Each tap adds its letter, so left, left, right is remembered as "llr".
    taps->setOnClick([this, tap] { leafTaps_ += tap; });
}

void MainScene::addExit() {
    exitButton_ =
        scenery_->ground().add(ui::Button::create("MainScene/mainscreen_exitbutton_normal.png",
                                                  "MainScene/mainscreen_exitbutton_active.png"),
                               {.at = kExitPosition});
    // Both the button and the Back key below ask canNavigate first, so neither acts while the
    // menus are not to be left.
    exitButton_->setOnClick([] {
        if (!canNavigate()) return;
        eventLog().curriculumChoice_End();
        currentUser().sendAppToBack();
    });
    exitButton_->listenToKeys({.released = [](Key key) {
        if (key == Key::Back && canNavigate()) currentUser().sendAppToBack();
    }});
}

void MainScene::placeSignLanguageNotice(bool isReviewBoardShown) {
    constexpr float kRounding = 1;  // so that the margin is not cut
    const float top = height() - windowMarginInWorld() - kRounding;
    // The label is placed by its middle, so half its height is taken off to bring its upper edge
    // to the margin.
    signLanguageLabel_->setY(isReviewBoardShown ? top - signLanguageLabel_->height() / 2
                                                : kSignLanguageY);
    signLanguageLabel_->setTextColor(isReviewBoardShown ? kSignLanguageOnSkyColor
                                                        : kSignLanguageColor);
}

// Entering

void MainScene::resume() {
    Layer::resume();
    // Review mode counts as on when the store has no value for it.
    MainSceneSpace::state().isDemo = store::getBool("review_mode_on", true);
    sounds().stopBGM();
    openAllLevels();
    adminControls_->setVisible(MainSceneSpace::state().isDemo);
    signLanguageLabel_->setVisible(LanguageManager::getInstance().isSignLanguageMode());
    placeSignLanguageNotice(MainSceneSpace::state().isDemo);
    coinTab_->updateCoinLabel();
    coinTab_->setVisible(currentUser().getStars() > 0);
}

void MainScene::onEnter() {
    // A sequence begun on an earlier visit does not count towards this one.
    leafTaps_.clear();
    touchLocked_ = false;
    // Comes before the intro or the guide, because it stops the actions on the scene and the coops
    // and would end theirs as well.
    undoZoomAndShakes();
    // Reading the flag also clears it, so one request plays the intro once. Returning from a
    // course takes the other branch.
    if (std::exchange(MainSceneSpace::state().showIntro, false)) {
        playIntro();
    } else {
        continueGuide();
        sounds().playBGM(kTitleMusic, /*loop=*/false);
    }
}

void MainScene::undoZoomAndShakes() {
    const auto putBack = [](Node* node, Vec2 home) {
        // Stopped first, or a shake still running would go on turning the node after it is set
        // straight.
        node->stopAllActions();
        node->apply({.at = home, .scale = 1, .rotation = 0});
    };
    // The scene itself is what zoomCoop moved and enlarged. Stopping its actions also drops any
    // step of continueGuide that is still waiting.
    putBack(this, {});
    putBack(mathCoop_, kMathCoopPosition);
    putBack(literacyCoop_, kLiteracyCoopPosition);
}

void MainScene::playIntro() {
    eventLog().curriculumChoice_Begin();
    touchLocked_ = true;
    SoundEffect(kLandingSound).preload();
    SoundEffect(kSelectSound).preload();
    flyLogo();

    constexpr Vec2 kBelowWindow{0, -Scenery::kSize.height};
    // Sky and ground start a full scenery height below and rise separately: the sky from 0.2 to 2
    // seconds, the ground from 1 to 2, so both arrive together.
    scenery_->sky().setPosition(kBelowWindow);
    scenery_->sky().run(sequence(wait(kSkyDelay), moveTo(kSkyRiseTime, {})));
    scenery_->ground().setPosition(kBelowWindow);
    scenery_->ground().run(
        sequence(wait(kGroundDelay), easeIn(moveTo(kGroundRiseTime, {}), kGentleEase)));

    exitButton_->run(hopAfter(kExitHopDelay));
    literacyCoop_->run(sequence(hopAfter(kFirstCoopHopDelay), [this] { startGuide(); }));
    literacyCoop_->run(hopAfter(kSecondCoopHopDelay));
    slideLeavesIn();
    sounds().playEffectSoundForAutoStart(kLogoSound);
}

void MainScene::flyLogo() {
    // A language without a logo still needs the flight, whose end unlocks the coops.
    Sprite* logo = scenery_->add(create<Sprite>(), {.at = scenery_->middle()});
    logo->setPicture(logoPicture());
    // The lock holds for at least 1.7 + 0.2 + 1 + 0.7 = 3.6 seconds. The logo dips first, then
    // flies out over the top.
    logo->run(sequence(wait(kLogoDelay), easeIn(moveBy(kLogoDipTime, kLogoDip), kGentleEase),
                       easeOut(moveBy(kLogoFlightTime, {0, Scenery::kSize.height}), kGentleEase),
                       playing(kLandingSound), wait(kLockAfterFlight),
                       [this] { touchLocked_ = false; }));
}

void MainScene::slideLeavesIn() {
    const float aside = leftLeaves_->width();
    leftLeaves_->run(slideInFrom(-aside, *leftLeaves_));
    // The coops' cache is loaded after the slide has ended, 2.7 seconds in, and not while the
    // leaves are moving.
    rightLeaves_->run(sequence(slideInFrom(Scenery::kSize.width + aside, *rightLeaves_),
                               [] { CacheManager::getInstance().loadCoopCache(); }));
}

// The first-time guide

void MainScene::startGuide() {
    // The guide goes from NotStarted to Started when the literacy coop is tapped, and to Finished
    // on the next entry without an intro. In the two later states this does nothing.
    if (currentUser().getGuideCoopStatus() != GuideStatus::NotStarted) return;
    coopHighlight_->run(fadeTo(kHighlightInTime, kHighlightOpacity));
    shakeCoop(literacyCoop_, kGuideShakes);
    setDisableTouchEventForCoopGuide(true);
}

void MainScene::continueGuide() {
    const GuideStatus status = currentUser().getGuideCoopStatus();
    // The child has been in the literacy coop, so after 2 seconds the exit and the math coop come
    // back. The literacy coop shakes first, and the math coop follows 0.8 seconds later, when the
    // highlight has faded.
    if (status == GuideStatus::Started) {
        const auto offerBothCoops = [this] {
            setDisableTouchEventForCoopGuide(false);
            shakeCoop(literacyCoop_, kGuideShakes);
            coopHighlight_->run(fadeOut(kHighlightOutTime));
        };
        run(sequence(wait(kBothCoopsDelay), offerBothCoops, wait(kHighlightOutTime),
                     [this] { shakeCoop(mathCoop_, kGuideShakes); }));
        currentUser().setGuideCoopStatus(GuideStatus::Finished);
    } else if (status == GuideStatus::Finished) {
        // The child may have left again before the step above had run.
        setDisableTouchEventForCoopGuide(false);
        // A fade still under way would change the opacity again after the line below.
        coopHighlight_->stopAllActions();
        coopHighlight_->setOpacity(0);
    }
}

// The greyed math coop still hears an adult who has tapped the manager's sequence.
void MainScene::setDisableTouchEventForCoopGuide(bool disable) {
    // The math coop is only dimmed and keeps hearing touches; onCoopTapped turns an ordinary tap
    // away by its brightness. The exit is switched off altogether.
    for (ui::Button* button : {exitButton_, mathCoop_}) button->setBright(!disable);
    exitButton_->setTouchEnabled(!disable);
}

void MainScene::shakeCoop(Node* coop, int times) {
    const Action toTheLeft = rotateTo(kSwingTime / 2, kLeftTilt);
    // A swing takes 0.05 + 0.1 + 0.05 = 0.2 seconds. With its pause a shake lasts 1 + 3 * 0.2 =
    // 1.6 seconds, so 100 of them go on for 160. The angles are absolute and a shake ends at the
    // left tilt, which undoZoomAndShakes sets back to 0.
    const Action swing = sequence(toTheLeft, rotateTo(kSwingTime, kRightTilt), toTheLeft);
    coop->run(repeat(sequence(wait(kShakePause), repeat(swing, kSwingsInAShake)), times));
}

// Leaving

void MainScene::onCoopTapped(Node* coop) {
    if (!canNavigate() || touchLocked_) return;
    // The whole string must match, so one tap too many spoils it until leafTaps_ is cleared. It is
    // tested before the guide's rule below, which would turn away a tap on the dimmed math coop.
    if (leafTaps_ == host().managerSettings().tapSequence) {
        promptCoop_ = coop;
        confirmDebug();
        return;
    }
    if (coop == mathCoop_ && !mathCoop_->isBright()) return;  // the guide shows the other
    // Only the literacy coop moves the guide on, and a finished guide is never set back.
    if (coop == literacyCoop_ && currentUser().getGuideCoopStatus() != GuideStatus::Finished) {
        currentUser().setGuideCoopStatus(GuideStatus::Started);
    }
    // Keeps a second tap from opening another course during the zoom. onEnter unlocks it on
    // return.
    touchLocked_ = true;
    eventLog().curriculumChoice_TouchCoop();
    zoomCoop(coop);
}

void MainScene::confirmDebug() {
    // Cleared as soon as the prompt opens, so if it is dismissed, the next tap on a coop is an
    // ordinary one.
    leafTaps_.clear();
    const auto enterAsManager = [this] {
        currentUser().debugMode = true;
        // The answer comes later, so the tapped coop is taken from promptCoop_, which onCoopTapped
        // set before the prompt.
        zoomCoop(promptCoop_ == mathCoop_ ? mathCoop_ : literacyCoop_);
    };
    PasswordPrompt::showOver(*this, {"password to debug", "OK", enterAsManager});
}

void MainScene::zoomCoop(Node* coop) {
    using enum CoopScene::CoopType;
    stage().fitToWindow();
    const CoopScene::CoopType type = coop == literacyCoop_ ? Literacy : Math;
    const Ref<Scene> course =
        buildScreen(kCourseName, [type] { return CoopScene::createScene(type); });
    // How far the coop stands from the scenery's middle, in world units, so that the scenery's own
    // scale is already counted.
    const Vec2 offCentre =
        scenery_->ground().toWorld(coop->position()) - scenery_->toWorld(scenery_->middle());
    // Growing 5 times about the middle carries a coop 100 to the right out to 500, and the move by
    // -5 * 100 brings it back to the centre. Both take the same time, so the view closes in on the
    // coop.
    run(together(moveBy(kZoomTime, -kZoom * offCentre), scaleBy(kZoomTime, kZoom)));
    SoundEffect(kSelectSound).play();
    // The course goes on top of the title, which stays zoomed beneath it until onEnter puts it
    // back.
    pushMenu(course, kCourseName);
}
