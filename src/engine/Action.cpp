#include "engine/Action.h"

#include <algorithm>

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

// The score is played against the time since the action was run, so each step acts in the first
// frame at or after its moment, and none is put off by the frames that its predecessors waited for.
void RunningAction::tick(double time) {
    if (!std::exchange(begun_, true)) step_->begin(playback_);
    elapsed_ += time;
    const double duration = step_->duration();
    const bool isOver = elapsed_ + kTimeTolerance >= duration;
    playback_.late = isOver ? std::max(elapsed_ - duration, 0.0) : 0;
    step_->seek(playback_, isOver ? duration : elapsed_);
    if (isOver || playback_.lastTick) end();
}

void RunningAction::end() {
    Task::end();
    playback_.stopped = true;
}
