/*
 * Listens to a rig's journal through its sink and sorts the entries into beginnings, ends and
 * changes of scene. From these it keeps at most one current play, which opens at the first
 * beginning and is dropped once the launcher names no game and the stage is back at the depth of
 * the menu. The scenes seen above the title are held weakly until expectNothingLeftBehind checks
 * that they are gone.
 */
#include "plays/Referee.h"

#include <gmock/gmock.h>

#include "core/CCAppController.h"
#include "engine/Input.h"
#include "engine/Stage.h"

namespace {

using testing::IsEmpty;

const std::set<std::string> kBeginnings = {"game_Begin", "book_Begin", "comprehension_Begin",
                                           "video_Begin"};
// The analytics are told of each play that ends.
constexpr char kEnd[] = "logFirebaseEvent_playGame";
constexpr int kCompletedArgument = 4;

constexpr Seconds kListeningTime = 5;

}  // namespace

// Takes the place of a sink already in the options. It holds this referee's address, so the
// referee must outlive the rig and not be moved.
RigOptions Referee::watch(RigOptions options) {
    options.sink = [this](const Json::Value& entry) { note(entry); };
    return options;
}

void Referee::note(const Json::Value& entry) {
    // An entry without a record gives an empty name here, which is no beginning.
    if (kBeginnings.contains(entry["record"][".func"].asString())) noteBeginning();
    if (entry["method"] == kEnd) noteEnd(entry["args"][kCompletedArgument].asBool());
    if (entry["kind"] == "scene") noteScene();
}

void Referee::noteBeginning() {
    // Only the first step counts as a play and notes the depth: book_Begin followed by
    // comprehension_Begin makes one play with two open steps.
    if (!current_) {
        current_ = {.menuDepth = stage().depth()};
        ++plays_;
    }
    ++current_->openSteps;
}

void Referee::noteEnd(bool completed) {
    // The developers' check of the curriculum names a game that a menu's back button then quits.
    if (!current_ && !completed) return;
    completions_ += completed;
    // Each end closes one step. An uncompleted end leaves the other steps free to end, while after
    // a completed one any further end fails.
    ASSERT_TRUE(current_ && current_->openSteps > 0 && !current_->isCompleted)
        << "a play ended twice";
    --current_->openSteps;
    current_->isCompleted = completed;
}

void Referee::noteScene() {
    if (stage().depth() > 1) scenesAboveTitle_.push_back(stage().runningScene());
    // A play may take the place of its chooser, so the depth alone does not tell.
    const bool isOver = launcher().currentPlay().game.empty();
    if (current_ && isOver && stage().depth() <= current_->menuDepth) current_.reset();
}

void Referee::expectNothingLeftBehind(Rig& rig) {
    ASSERT_FALSE(stage().isEnding()) << "the title was closed too";
    rig.liftAllFingers();
    rig.waitUntil([] { return findClass("MainScene"); }, "the title");
    EXPECT_FALSE(rig.isPlaying());
    EXPECT_TRUE(input().isEnabled());
    EXPECT_EQ(stage().timeScale(), 1);
    EXPECT_THAT(rig.loopingSounds(), IsEmpty());
    // The exchange empties the list, so the next return to the title checks only scenes shown
    // since.
    for (const Weak<Scene>& scene : std::exchange(scenesAboveTitle_, {})) {
        EXPECT_FALSE(scene) << "a scene lives on: " << scene->name();
    }
}

void Referee::expectQuiet(Rig& rig) {
    // Drops what leaving itself caused, so that only entries from the wait count.
    rig.journal().clear();
    rig.wait(kListeningTime);
    for (const char* kind : {"sound", "event", "host", "scene"}) {
        for (const Json::Value& entry : rig.journal().ofKind(kind)) {
            ADD_FAILURE() << "after all was left: " << toLine(entry);
        }
    }
}
