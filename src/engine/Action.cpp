#include "engine/Action.h"

#include "engine/Actions.h"
#include "engine/Task.h"

std::unique_ptr<Step> Action::instantiate() const {
    return step_ ? step_->copy() : wait(0).instantiate();
}

Action Action::calling(std::function<void()> function) {
    if (!function) return {};
    return withNode([function = std::move(function)](Node&) { function(); });
}

RunningAction::RunningAction(Node& node, Action action, int tag)
    : Task(Actions, &node),
      action(action),
      tag(tag),
      playback_{node},
      step_(action.instantiate()) {}

// A wait counts from what it follows. One that opens an action counts from the moment the action
// was run, so this frame's time counts towards it. One that follows a call counts from the call,
// which could not be made before this frame: then the action's time starts now.
void RunningAction::tick(Seconds frameTime) {
    if (!std::exchange(begun_, true)) {
        step_->begin(playback_);
        if (step_->actsAtStart()) frameTime = 0;
    }
    elapsed_ += frameTime;
    const bool isOver = elapsed_ + kTimeTolerance >= step_->duration();
    step_->seek(playback_, isOver ? step_->duration() : elapsed_);
    if (isOver || playback_.lastTick) end();
}

void RunningAction::end() {
    Task::end();
    playback_.stopped = true;
}
