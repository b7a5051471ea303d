/*
 * Runs the stack of scenes and the fades between them. push(), replace() and pop() change the
 * stack at once but only ask for a change of the running scene, which applyChange() makes at the
 * end of a later advance(). step() drives a frame: posted calls, input, timers, fade, then the
 * change. Scenes that leave go through retire(), and a noted failure is kept until reportFailure()
 * passes it to the handler.
 */
#include "engine/Stage.h"

#include <algorithm>
#include <mutex>

#include "base/Log.h"
#include "base/Singleton.h"
#include "engine/Input.h"
#include "engine/Task.h"

namespace {

class PostedCalls {
public:
    void add(std::function<void()> call) {
        const std::lock_guard lock(mutex_);
        calls_.push_back(std::move(call));
    }

    std::vector<std::function<void()>> take() {
        // The list is taken out whole, so the calls run without the lock. One that posts another
        // call does not block, and the new call waits for the next frame.
        const std::lock_guard lock(mutex_);
        return std::exchange(calls_, {});
    }

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> calls_;
};

}  // namespace

Stage::Stage() : overlay_(create<Node>()) {
    overlay_->life_ = Node::Life::Shown;
    // Made first so that they go last: nodes use them as they are destroyed.
    scheduler();
    input();
    singleton<PostedCalls>();
}

Stage::~Stage() = default;

void Stage::push(Ref<Scene> scene, Seconds fade) {
    stack_.push_back(&*scene);
    requestChange(fade);
}

void Stage::replace(Ref<Scene> scene, Seconds fade) {
    const Ref<Scene> incoming = &*scene;
    dropTop();
    push(incoming, fade);
}

void Stage::pop(Seconds fade) {
    dropTop();
    requestChange(fade);
}

void Stage::popToRoot(Seconds fade) {
    while (stack_.size() > 1) pop(fade);
}

void Stage::dropTop() {
    if (stack_.empty()) return;
    const Ref<Scene> top = std::move(stack_.back());
    stack_.pop_back();
    // A scene still on stage is left to applyChange() or the end of the fade.
    if (!top->isOnStage()) retire(top);
}

void Stage::requestChange(Seconds fade) {
    pendingFade_ = fade;
}

void Stage::step(Seconds frameTime) {
    // Stopping holds the time at 0, but posted calls still run. The time scale reaches the
    // scheduler only; fades run on the unscaled time.
    scheduler().runFrame(stopped_ ? 0 : frameTime * timeScale_, [&] {
        for (const auto& call : singleton<PostedCalls>().take()) guard(call);
        if (!stopped_) advance(frameTime);
    });
    // Destroying removed objects may cause further removals, so the loop below repeats until
    // nothing is left.
    reportFailure();
    while (!removed_.empty()) std::exchange(removed_, {});
}

void Stage::advance(Seconds frameTime) {
    input().cancelLostTouches();
    scheduler().tick();
    advanceFade(frameTime);
    reportFailure();
    // Comes last, so that the timers of this frame have finished with the old scene. A fade of 0
    // is a request too; only an empty pendingFade_ means none.
    if (pendingFade_) applyChange();
}

void Stage::stopFrames() {
    input().cancelAllTouches();
    stopped_ = true;
}

void Stage::applyChange() {
    // A change that is asked for in the middle of a fade cuts the fade short.
    if (fade_) finishFade();
    // Cleared before any scene is entered, so a push() from enter() stands for the next frame.
    const Seconds fade = *std::exchange(pendingFade_, std::nullopt);
    if (stack_.empty()) return end();
    // A scene pushed and popped before the change leaves the running one on top, with nothing to
    // do.
    if (stack_.back() == running_) return;

    const Ref<Scene> incoming = stack_.back();
    const Ref<Scene> outgoing = running_;
    if (outgoing) outgoing->startExit();
    input().cancelAllTouches();
    input().setEnabled(true);
    timeScale_ = 1;
    allowsChores_ = false;

    if (fade > 0) {
        // The outgoing scene is kept until finishFade() retires it. The incoming one enters now,
        // but finishes its entrance only when the fade is over.
        fade_ = Fade{outgoing, fade};
    } else {
        retire(outgoing);
    }
    running_ = incoming;
    if (incoming->width() > 0) width_ = incoming->width();
    incoming->enter();
    if (!fade_) incoming->finishEntrance();
}

void Stage::advanceFade(Seconds frameTime) {
    if (!fade_) return;
    fade_->elapsed += frameTime;
    if (fade_->elapsed + kTimeTolerance >= fade_->length) finishFade();
}

void Stage::finishFade() {
    retire(fade_->outgoing);
    fade_.reset();
    input().setEnabled(true);
    running_->finishEntrance();
}

// A covered scene keeps its actions and timers for its return; one that left the stack loses them.
void Stage::retire(const Ref<Scene>& scene) {
    if (!scene) return;
    scene->exit();
    // Holds for a scene that another was pushed over: it exits, but is not cleaned up.
    if (std::ranges::count(stack_, scene) > 0) return;
    scene->cleanUp();
    keepUntilFrameEnd(scene);
}

void Stage::clear() {
    input().cancelAllTouches();
    // Emptied first, so that retire() finds no scene on the stack and cleans up each of them.
    const auto scenes = std::exchange(stack_, {});
    if (fade_) retire(fade_->outgoing);
    retire(running_);
    for (const auto& scene : scenes) retire(scene);
    overlay_->removeAllChildren();
    fade_.reset();
    pendingFade_.reset();
    running_ = nullptr;
    removed_.clear();
}

void Stage::setDesignHeight(float height) {
    designHeight_ = height;
    fitToWindow();
}

void Stage::setWindowAspect(float widthOverHeight) {
    aspect_ = widthOverHeight;
    // With scenes on the stack the width stays, and the new aspect waits for the next
    // fitToWindow().
    if (stack_.empty()) fitToWindow();
}

void Stage::setAspectLimits(float narrowest, float widest) {
    narrowestAspect_ = narrowest;
    widestAspect_ = widest;
    fitToWindow();
}

void Stage::fitToWindow() {
    width_ = std::round(designHeight_ * std::clamp(aspect_, narrowestAspect_, widestAspect_));
}

Scene* Stage::shownScene() const {
    // The picture changes at the darkest point, halfway. Before that the result is null if the
    // first scene is fading in.
    const bool isDarkening = fade_ && fade_->elapsed < fade_->length / 2;
    return isDarkening ? fade_->outgoing.get() : running_.get();
}

float Stage::darkness() const {
    // Rises from 0 to 1 at half the fade and falls back: 0.5 into a length of 2 gives 1 - |0.5 -
    // 1| = 0.5.
    return fade_ ? 1 - std::abs(2 * fade_->elapsed / fade_->length - 1) : 0;
}

void Stage::setFailureHandler(std::function<void(const std::exception&)> handler) {
    failureHandler_ = std::move(handler);
}

// The scene may be half built or half changed, so nothing more of it may run.
void Stage::noteFailure(std::exception_ptr failure) {
    // The first failure is kept until it is reported; later ones are dropped.
    if (!failure_) failure_ = std::move(failure);
    failedScene_ = running_;
    if (running_) running_->freeze();
}

bool Stage::guardLeaving(const std::function<void()>& callback) {
    try {
        callback();
        return true;
    } catch (const std::exception& failure) {
        // Without a handler the exception goes on to the caller.
        if (!failureHandler_) throw;
        logError("while leaving the stage: {}", failure.what());
        return false;
    }
}

bool Stage::hasFailed(const Node& node) const {
    if (!failedScene_) return false;
    const Node* root = &node;
    while (root->parent()) root = root->parent();
    return root == failedScene_.get();
}

void Stage::reportFailure() {
    if (!failure_) return;
    try {
        // Cleared before the handler runs, so that a failure noted meanwhile is not lost.
        std::rethrow_exception(std::exchange(failure_, nullptr));
    } catch (const std::exception& failure) {
        failureHandler_(failure);
    }
}

Stage& stage() {
    return singleton<Stage>();
}

void runOnMainThread(std::function<void()> call) {
    singleton<PostedCalls>().add(std::move(call));
}
