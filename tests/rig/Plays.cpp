// Starting a play, and seeing it through to its end.
#include "base/ScopeGuard.h"
#include "core/CCAppController.h"
#include "core/Curriculum.h"
#include "engine/Stage.h"
#include "engine/ui/Button.h"
#include "menus/choosers/GradeSelector.h"
#include "rig/Rig.h"

namespace {

// Long because waitForGame() also sits through a tutorial video.
constexpr Seconds kLongestVideo = 300;
constexpr int kLaterAppearance = 3;  // from which a tutorial has its close button

}  // namespace

// A named play is not enough: the host must also have logged a beginning since the rig was last
// idle. Between a launch and that record this is false.
bool Rig::isPlaying() const {
    return !launcher().currentPlay().game.empty() && host_->playsBegun > playsBegunWhenIdle_;
}

void Rig::waitForErrorScreen() {
    waitUntil([this] { return showsErrorScreen(); }, "the error screen");
}

bool Rig::showsErrorScreen() const {
    return findClass("ErrorScene");
}

void Rig::waitForTitle() {
    waitUntil([] { return !findClass("SplashScene"); }, "the title");
    settle();
}

void Rig::launch(const std::string& name, int level, const std::string& parameter) {
    waitForTitle();
    act([&] {
        launcher().startCurriculumEntry({.gameName = name,
                                         .gameLevel = level,
                                         .gameParameter = parameter,
                                         .level1Ordinal = kLaterAppearance});
    });
}

void Rig::launchChosen(const std::string& name, const std::string& levelText) {
    waitForTitle();
    act([&] { GradeSelector::handleSelection(name, levelText); });
}

// Fades, pending scene changes, the loading scene and the tutorial video all have to be over at
// the same moment. The error screen passes too, so play() checks for it afterwards.
void Rig::waitForGame() {
    const auto isPastTheWayIn = [] {
        return !stage().isChangePending() && !stage().isFading() &&
               !findClass("MavoLoadingScene") && !findClass("TutorialVideoScene");
    };
    waitUntil(isPastTheWayIn, "the game", kLongestVideo);
}

void Rig::startAfresh(const std::string& name, int level, const std::string& parameter) {
    waitForTitle();
    // Cleared once the title is there and before the launch, so the journal holds the play's
    // beginning but nothing from the start of the app.
    journal_.clear();
    start(name, level, parameter);
}

void Rig::start(const std::string& name, int level, const std::string& parameter) {
    launch(name, level, parameter);
    waitForGame();
}

std::string Rig::runningPlayName() const {
    const std::string& game = launcher().currentPlay().game;
    if (game == Play::kVideo) return "Video";
    if (game == Play::kComprehension) return "Comprehension";
    if (game == Play::kBookWithQuiz) return "BookWithQuiz";
    if (game != Play::kBook) return game;
    // A book that comes with its quiz lies above the scene that leads from one to the other.
    return stage().depth() > menuDepth_ + 1 ? "BookWithQuiz" : "Book";
}

// Sees the play through until the stage is back at the menu's depth. Throws Stuck if there is
// nothing to play or no player for it.
void Rig::play(Manner manner) {
    waitForGame();
    if (showsErrorScreen()) throw Stuck("the play shows the error screen");
    if (!isPlaying()) throw Stuck("no play is running");
    const auto player = Player::all().find(runningPlayName());
    if (player == Player::all().end()) throw Stuck("no player for '" + runningPlayName() + "'");

    // A local copy, so the depth that counts as the end stays fixed while the player runs.
    const int menuDepth = menuDepth_;
    const auto isOver = [=] { return stage().depth() <= menuDepth; };
    player->second.play(*this, manner);
    // Some plays go straight back to the menu without the popup, so either sign ends the wait.
    waitUntil([&] { return isOver() || findClass("CompletePopup"); }, "the play to end");
    if (!isOver()) dismissCompletePopup();
    waitUntil(isOver, "the play to be left");
    settle();
    held_.clear();
}

// True when the play came to its end, false when an Interruption cut it short, in which case the
// game may still be on the stage. The guard removes the condition either way, so it cannot
// interrupt a later play.
bool Rig::playUntil(const std::function<bool()>& stop, Manner manner) {
    const ScopeGuard guard([&] { interrupts_ = stop; },
                           [&] {
                               interrupts_ = nullptr;
                               held_.clear();
                           });
    try {
        play(manner);
        return true;
    } catch (const Interruption&) {
        return false;
    }
}

// Steps out once per round until the stage is no deeper than `depth`; if it is there already, no
// key is pressed. The deadline covers the whole way out, not each step.
void Rig::backOut(int depth) {
    for (const double end = now() + kPatience; stage().depth() > depth; stepOut()) {
        if (now() > end) throw Stuck("the back key does not lead out of " + sceneName());
    }
    if (!stage().isEnding()) settle();
    held_.clear();
}

void Rig::stepOut() {
    // Looked up anew at each step, since the running play can change or end on the way out.
    const auto player = isPlaying() ? Player::all().find(runningPlayName()) : Player::all().end();
    if (player != Player::all().end() && player->second.leave) {
        player->second.leave(*this);
    } else {
        back();
    }
}

void Rig::leavePlay() {
    // With no play running the target is the present depth, so this only settles.
    backOut(isPlaying() ? menuDepth_ : stage().depth());
}

// Tells the two moments that lie between one touch and the next, without any finger moving.
void Rig::tellChildAnswers() {
    tell(Moment::Lifted);
    tell(Moment::Touching);
}

void Rig::dismissCompletePopup() {
    waitUntil([] { return findClass("CompletePopup"); }, "the closing popup");
    const auto* done = find<ui::Button>(findClass("CompletePopup"));
    if (!done) throw Stuck("the closing popup has no button");
    // tap() aims at the middle the button has at that instant, so a button still moving could be
    // missed.
    waitUntilStill(*done);
    tell(Moment::Popup);
    tap(done);
}
