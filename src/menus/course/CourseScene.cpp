/*
 * Builds one course's coop from the curriculum levels of the current language and leads from a
 * touched creature to what its level offers. The building and its rooms can be rebuilt at any time
 * inside the same coop node, whose resting place and scale are kept in home_. takesTouches_ is the
 * gate for all creatures: choosing a level closes it, and the popup, the hatching or the next
 * finished entrance opens it again. Subclasses decide which lamps are due and what a touch and a
 * release do; the stored progress of the user decides the rest.
 */
#include "menus/course/CourseScene.h"

#include <algorithm>

#include "base/Log.h"
#include "core/CurriculumManager.h"
#include "core/NativeAlert.h"
#include "core/StrictLogManager.h"
#include "core/UserManager.h"
#include "engine/Actions.h"
#include "engine/Stage.h"
#include "locale/GameSoundManager.h"
#include "locale/LanguageManager.h"
#include "menus/common/CacheManager.h"
#include "menus/common/MenuParts.h"
#include "menus/common/Navigation.h"
#include "menus/common/PasswordPrompt.h"
#include "menus/course/DeveloperPanel.h"
#include "toolkit/GameFrame.h"

namespace {

// Rows count upwards from the floor, so level 0 stands in row 2, the highest of three.
constexpr int kTopRow = 2;
constexpr Vec2 kTitleBoardPosition{1280, 1720};
// At the least size of text: at 75 the sign's word stood 38 pixels high at 1280 x 900.
constexpr float kTitleFontSize = kSmallestTextSize;

constexpr Seconds kGuideDelay = 1.0f;
constexpr Seconds kGuideZoomTime = 0.4f;

constexpr auto kLightSound = "Common/Sounds/Effect/Light_on.m4a";
constexpr auto kAmbience = "Common/Music/SFX_AllAnimals_IncAmbience.m4a";

}  // namespace

// Building

void CourseScene::initWithType(CoopType type) {
    // A curriculum with nothing to show in any language is said as a damaged file is, rather than
    // shown as empty rooms. A language that the developer's panel switched to may lack levels: its
    // rooms stay empty, so that the panel can switch on.
    if (!CurriculumManager::getInstance().hasLevelsToShow()) {
        throw std::runtime_error(fmt::format("{} has no level for {}",
                                             CurriculumManager::getInstance().fileName(),
                                             currentLanguageTag()));
    }
    eventLog().courseChoice_Begin();
    course_ = type == CoopType::Literacy ? kLiteracyCourse : kMathCourse;
    SoundEffect(kLightSound).preload();

    coop_ = add(createGameNode());
    // coopScale_ keeps the scale before any fitting, while home_.scale shrinks with each step that
    // makes room. The close-up and the size of the texts are worked out from the two.
    coopScale_ = coop_->scale();
    home_ = {middle(), coopScale_};
    setupCoop();
    if (style_.hasCoinTab) coinTab_ = addCoinTab(*this, kOverlayZ);
    backButton_ = addBackButton(*this);
    backButton_->onBack = [] { eventLog().courseChoice_End(); };
    setupDebug();
    // These steps measure the rooms, the sign, the back arrow and the developer's panel, so all of
    // them must exist by now. Each starts from the home_ that the one before left, and fillEdges
    // comes last because it reads the coop's final box.
    keepClearOfSides();
    keepClearOfTopAndFoot();
    keepClearOfBackArrow();
    fillEdges();
}

// The panel keeps clear of the back arrow, the coin tab and the course's sign.
void CourseScene::setupDebug() {
    // Without debug mode developerPanel_ stays null, which arrangePanel allows for.
    if (!currentUser().debugMode) return;
    const float freeLeft = backButton_->boundingBox().maxX();
    const float freeRight = coinTab_ ? coinTab_->shownBox().minX() : width();
    developerPanel_ = add(create<DeveloperPanel>(this, freeLeft, freeRight), {.z = kOverlayZ + 1});
    standBelowPanel();
    arrangePanel();
}

void CourseScene::arrangePanel() {
    if (!developerPanel_) return;
    // The sign counts as an obstacle only while the whole coop is in view.
    const bool isSignShown = titleBoard_ && view_ == View::WholeCoop;
    developerPanel_->arrange(isSignShown ? std::optional(titleBoard_->worldBox()) : std::nullopt);
}

// The pointers lead to the manager's own entries and hold only as long as those do. The order is
// that of the manager's container, so a caller that needs the levels sorted must sort them.
std::vector<const LevelCurriculum*> CourseScene::levels() const {
    std::vector<const LevelCurriculum*> found;
    for (const auto& [levelID, level] : CurriculumManager::getInstance().levels()) {
        if (level.lang == currentLanguageTag() && level.categoryChar == course_) {
            found.push_back(&level);
        }
    }
    return found;
}

// Also called to rebuild the coop after the developer's panel has changed the progress. The coop
// node itself stays, and with it its position, its scale and the current view.
void CourseScene::setupCoop() {
    coop_->removeAllChildren();
    // The list holds plain pointers to the children just removed, so it must be emptied with them.
    rooms_.clear();
    addBuilding();
    for (const LevelCurriculum* level : levels()) {
        // The first free level is the lower bound and 0 the upper one: a style with 0 frees level
        // 0 alone, one with the lowest int frees negative levels as well.
        const bool isFree = level->levelNumber >= style_.firstFreeLevel && level->levelNumber <= 0;
        if (isFree) currentUser().setLevelOpen(level->levelID);
        addRoom(*level);
    }
    if (rooms_.empty()) {
        logWarningOnce("{} has no level of course {} for {}",
                       CurriculumManager::getInstance().fileName(), course_, currentLanguageTag());
    }
    // New labels start without the enlargement. With the coop at 0.8 of its first scale they grow
    // by 1.25, which brings them back to full size.
    keepTextsAtTheirSize();
}

void CourseScene::addBuilding() {
    const float middleX = coop_->width() / 2;
    const std::string scenery = coopPicture(style_.background, course_);
    const Sprite* background =
        coop_->add(Sprite::create(scenery), {.at = {middleX, 0}, .anchor = Anchor::MiddleBottom});
    mirrorSceneryBeyondSides(*background, scenery);
    coop_->add(Sprite::create(coopPicture(style_.roof, course_)),
               {.at = {middleX, background->height() - style_.roofOverlap},
                .anchor = Anchor::MiddleBottom});

    Sprite* board = coop_->add(Sprite::create(coopPicture("coop_woodpanel_title_{}.png", course_)),
                               {.at = kTitleBoardPosition});
    titleBoard_ = board;
    board->setCascadeOpacity(true);
    // A coop rebuilt during the close-up must not bring the sign back into view.
    board->setVisible(view_ == View::WholeCoop);
    const std::string title = localized(course_ == kLiteracyCourse ? "English" : "Math");
    board->add(Label::create(
                   title, {.font = kSystemFont, .size = kTitleFontSize, .color = kBoardTextColor}),
               {.at = board->middle()});
}

// Below the developer's band of a wide window the coop stands smaller than the window, whose sides
// showed black bands 76 pixels wide at 1920 x 1080: there the scenery goes on as the mirror of its
// edges, as trees and hills may.
void CourseScene::mirrorSceneryBeyondSides(const Sprite& scenery, const std::string& picture) {
    constexpr float kMirroredShare = 0.2f;
    const Rect place = scenery.boundingBox();
    const Rect whole = scenery.textureRect();
    const float strip = whole.size.width * kMirroredShare;
    for (const bool isLeft : {true, false}) {
        // Each strip is the outermost fifth of its own side: 512 wide in a picture 2560 wide.
        // Flipped and set against that side, it repeats the edge column at the seam, so the
        // scenery runs on without a break.
        const Rect part{isLeft ? whole.minX() : whole.maxX() - strip, whole.minY(), strip,
                        whole.size.height};
        Sprite* mirror = coop_->add(Sprite::create(picture, part),
                                    {.at = {isLeft ? place.minX() : place.maxX(), place.minY()},
                                     .anchor = isLeft ? Anchor::BottomRight : Anchor::BottomLeft});
        if (mirror) mirror->setFlippedX(true);
    }
}

void CourseScene::addRoom(const LevelCurriculum& level) {
    const Size size = style_.room.size;
    // The grid is centred in the coop. With 4 columns of rooms 644 by 544, level 5 falls in column
    // 1 and row 1, so it stands 644 to the right of the first cell and 544 above the floor.
    const Vec2 firstCell{(coop_->width() - style_.columns * size.width) / 2, style_.floor};
    const Vec2 cell{level.levelNumber % style_.columns,
                    kTopRow - level.levelNumber / style_.columns};
    Room* room = coop_->add(create<Room>(&style_.room, level), {.at = firstCell + size.at(cell)});
    rooms_.push_back(room);
    // Lit without animation or sound, and skipped by lightRoomsIf later because it is lit already.
    if (currentUser().isLevelCleared(level.levelID)) room->turnLight(true, /*animated=*/false);

    // A hatching creature can outlive its room.
    const auto whenLit = [this, room = Weak(room)](void (CourseScene::*handler)(Room&)) {
        return [this, room, handler] {
            if (takesTouches_ && room && room->isLit()) (this->*handler)(*room.get());
        };
    };
    room->creature().onTap = whenLit(&CourseScene::onCreatureTouched);
    room->creature().onRelease = whenLit(&CourseScene::onCreatureReleased);
}

// Entering

void CourseScene::onEnter() {
    sounds().stopBGM();
    CacheManager::getInstance().loadDailyCache();
    // Only the level that was played last can have new progress to show, and only if its creature
    // has hatched.
    for (Room* room : rooms_) {
        Bird& creature = room->creature();
        const bool wasJustPlayed = room->levelID() == currentUser().getCurrentLevelID();
        if (!wasJustPlayed || creature.status() != Bird::BirdStatus::Creature) continue;
        creature.setBirdProgress(currentUser().ratioDayCleared(room->levelID()));
        creature.loadAnimation();
        creature.runTouchAnimation();
    }
    // The guide's second half: chooseRoom has set Started, and on the next entry the coop jumps to
    // the close-up in no time, then draws back after the delay. Setting Finished keeps this from
    // happening twice.
    if (course_ == kLiteracyCourse && currentUser().getGuideDayStatus() == GuideStatus::Started) {
        zoomIn(View::CloseUp, 0);
        zoomSoon(View::WholeCoop);
        currentUser().setGuideDayStatus(GuideStatus::Finished);
    }
}

void CourseScene::onEntranceFinished() {
    sounds().playBGM(kAmbience, /*loop=*/false);
    takesTouches_ = true;
    // Until a creature has been touched, the guide shows level 0 up close and stays there, leaving
    // the far rooms and the banner past the edge: the whole coop comes at the next visit.
    if (course_ == kLiteracyCourse &&
        currentUser().getGuideDayStatus() == GuideStatus::NotStarted) {
        zoomSoon(View::CloseUp);
    }
}

void CourseScene::zoomSoon(View target) {
    run(sequence(wait(kGuideDelay), [this, target] { zoomIn(target, kGuideZoomTime); }));
}

// Does nothing if the target is already the current view. The close-up is measured from the middle
// of the window's lower edge and from coopScale_, so it looks the same however far the coop was
// shrunk to fit: in a window 2560 wide, an offset of {900, 200} puts the coop at {2180, 200}.
void CourseScene::zoomIn(View target, Seconds duration) {
    if (std::exchange(view_, target) == target) return;
    const bool isCloseUp = target == View::CloseUp;
    const Vec2 position = isCloseUp ? Vec2{width() / 2, 0} + style_.closeUpPosition : home_.at;
    const float scale = isCloseUp ? coopScale_ * style_.closeUpScale : home_.scale;
    coop_->stopAllActions();  // moves add up, so one that was cut short would throw this one off
    // The panel is arranged after the move, since it reads the sign's box in the window, which
    // changes until the coop rests.
    coop_->run(sequence(together(moveTo(duration, position), scaleTo(duration, scale)),
                        [this] { arrangePanel(); }));
    showSign(!isCloseUp, duration);
}

// Up close the course's sign would run past the window's right edge and under the coin tab: it
// makes way while level 0 is shown, and comes back with the whole coop.
void CourseScene::showSign(bool shown, Seconds duration) {
    // A fade-out still under way would otherwise end by hiding a sign that has just been shown
    // again.
    titleBoard_->stopAllActions();
    if (shown) {
        titleBoard_->setVisible(true);
        titleBoard_->run(fadeIn(duration));
    } else {
        titleBoard_->run(sequence(fadeOut(duration), [this] { titleBoard_->setVisible(false); }));
    }
}

// Lamps

int CourseScene::lightLimit(int highestCounted) const {
    // Starting at 0 makes level 0 due even for a user who has opened nothing.
    int limit = 0;
    for (const Room* room : rooms_) {
        if (room->level() > highestCounted) continue;
        if (currentUser().isLevelOpen(room->levelID())) limit = std::max(limit, room->level());
        if (currentUser().isLevelCleared(room->levelID()))
            limit = std::max(limit, room->level() + 1);
    }
    return limit;
}

// Lights the dark rooms that are due and never puts a lamp out. The sound plays once, however many
// lamps come on.
void CourseScene::lightRoomsIf(const std::function<bool(const Room&)>& isDue) {
    bool anyLit = false;
    for (Room* room : rooms_) {
        if (room->isLit() || !isDue(*room)) continue;
        room->turnLight(true, /*animated=*/true);
        anyLit = true;
    }
    if (anyLit) SoundEffect(kLightSound).play();
}

// Choosing a level

void CourseScene::chooseRoom(Room& room) {
    UserManager& user = currentUser();
    // The first creature chosen moves the guide on, which onEnter picks up at the next entry.
    if (user.getGuideDayStatus() == GuideStatus::NotStarted) {
        user.setGuideDayStatus(GuideStatus::Started);
    }
    const auto* level = CurriculumManager::getInstance().findCurriculum(course_, room.level());
    // Touches stay open if the course has no such level, as nothing would follow to open them
    // again. Otherwise they close here, and each way below has to open them: a popup once it is
    // shown, a hatching through its callbacks, a day board when this scene is entered again.
    takesTouches_ = !level;
    if (!level) return;

    if (user.isLevelOpen(level->levelID)) {
        visitOpenLevel(room);
    } else if (user.getPretestProgressType(level->levelID) == PretestProgressType::Required) {
        offerPlacementQuiz(*level);
    } else {
        // A level neither open nor in need of a quiz is opened by its first touch, and the next
        // touch visits it.
        showNewAnimal(room);
        hatchEgg(&room);
    }
}

void CourseScene::visitOpenLevel(Room& room) {
    eventLog().courseChoice_TouchAnimal(room.levelID());
    showDailyScene(room.levelID());
}

void CourseScene::showDailyScene(const std::string& levelID) {
    currentUser().setCurrentLevelID(levelID);
    if (currentUser().gameTestingMode) {
        pushGameBoard();
        takesTouches_ = true;
    } else {
        pushDayBoard(levelID);
    }
}

// The placement quiz is the level's last day.
void CourseScene::offerPlacementQuiz(const LevelCurriculum& level) {
    // The game board is started without a day of its own, so the level and day must be stored
    // before the popup can start it.
    currentUser().setCurrentDay(level.levelID, level.numDays);
    currentUser().setCurrentLevelID(level.levelID);
    currentUser().selectedDay = level.numDays;
    showLevelPopup(level.levelID)->onStart = pushGameBoard;
}

// Callers set their handlers on the returned popup after it has been shown. The local reference
// ends here, so the pointer is good only while the shown popup is kept alive elsewhere, and should
// not be stored.
LevelOpenPopup* CourseScene::showLevelPopup(const std::string& levelID) {
    const Ref<LevelOpenPopup> popup = LevelOpenPopup::create(this);
    popup->setup(levelID);
    popup->afterShowAction = [this] { takesTouches_ = true; };
    popup->show(this, /*animated=*/true);
    return popup.get();
}

void CourseScene::showNewAnimal(const Room& room) {
    eventLog().courseChoice_ShowNewAnimal(room.levelID());
    currentUser().setLevelOpen(room.levelID());
}

// Closes touches for the time of the hatching. Every caller must pass a callback that sets
// takesTouches_ to true, or the creatures stay deaf until the next entrance.
void CourseScene::runHatching(Room& room, const Hatching& hatching) {
    takesTouches_ = false;
    hatch(room, *coop_, *this, hatching);
}

// For the developer's panel

void CourseScene::openEveryLevel(bool clearsDays) {
    for (const LevelCurriculum* level : levels()) {
        currentUser().setLevelOpen(level->levelID);
        if (style_.panelUnlocksPlacement) {
            currentUser().setPretestProgressType(level->levelID, PretestProgressType::Unlocked);
        }
        if (!clearsDays) continue;
        for (int day = 1; day <= std::ssize(level->days); ++day) {
            currentUser().setDayCleared(level->levelID, day);
        }
    }
    // The lamps are set from the stored progress while the rooms are built, so the rebuilding must
    // follow the changes above; checkLight then lights the rest.
    setupCoop();
    checkLight();
}

void CourseScene::confirmReset() {
    // Captures nothing, so it does not depend on this scene still being there. Going back to the
    // root drops the scenes that were built from the old progress.
    const auto reset = [] {
        NativeAlert::show("Playdata cleared!", "");
        currentUser().resetStatus();
        stage().popToRoot();
    };
    PasswordPrompt::showOver(*this, {"password to reset", "Reset", reset});
}
