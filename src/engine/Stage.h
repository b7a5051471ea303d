// The stack of scenes and the frame that drives them. Changes may be asked for in any callback:
// they alter the stack at once and are shown at the end of the frame.
#pragma once

#include <exception>
#include <functional>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Scene.h"

class Stage {
public:
    static constexpr Seconds kFrameTime = 1.0f / 60;

    Stage();
    ~Stage();

    // `fade` is the length of a fade through black, during which no input is taken.
    void run(Ref<Scene> scene) { push(std::move(scene)); }
    void push(Ref<Scene> scene, Seconds fade = 0);
    void replace(Ref<Scene> scene, Seconds fade = 0);
    // Popping the last scene ends the engine.
    void pop(Seconds fade = 0);
    void popToRoot(Seconds fade = 0);
    void end() { ending_ = true; }

    // The scene that was entered last: in a fade, the incoming one.
    Scene* runningScene() const { return running_.get(); }
    int depth() const { return int(stack_.size()); }
    bool isEnding() const { return ending_; }
    bool isChangePending() const { return pendingFade_.has_value(); }
    bool isFading() const { return fade_.has_value(); }

    // One frame: posted calls, actions, timers, then scene changes, and at last what the actions
    // started in it do at once. Nothing is drawn here. The time scale is the one that the frame
    // opens with.
    void step(Seconds frameTime = kFrameTime);
    // While the app is in the background it takes no input, and its frames only run posted calls.
    void stopFrames();
    void restartFrames() { stopped_ = false; }
    bool isStopped() const { return stopped_; }
    // Speeds up or slows all actions and timers from the next frame, until the next scene change.
    void setTimeScale(float scale) { timeScale_ = scale; }
    float timeScale() const { return timeScale_; }
    // Until the next scene change the user only waits, so frames may take on slow chores.
    void allowChores() { allowsChores_ = true; }
    bool allowsChores() const { return allowsChores_; }

    void setDesignHeight(float height);
    void setWindowAspect(float widthOverHeight);
    // In a window of a shape beyond these, scenes are built for the nearer one, between black bars.
    void setAspectLimits(float narrowest, float widest);
    // What the running scene was laid out for. A window that is resized leaves it as it is, so that
    // what the scene adds later still lands in its place.
    Size size() const { return {width_, designHeight_}; }
    // Takes on the window's present shape: call it before building the next scene.
    void fitToWindow();
    // The window's size in pixels; without a window, the design size.
    Size pixelSize() const { return pixelSize_.value_or(size()); }
    void setPixelSize(Size pixels) { pixelSize_ = pixels; }

    // What to draw: a scene, then black of this opacity (0 to 1), then the overlay.
    Scene* shownScene() const;
    float darkness() const;
    // Always on stage, above every scene, for dialogs: while it has children, only they hear input.
    Node& overlay() const { return *overlay_; }

    // With a handler, an exception that leaves a callback freezes the running scene and is
    // handed over at the end of the frame; the handler must replace that scene or end the engine.
    // Without a handler the exception passes on to the caller.
    void setFailureHandler(std::function<void(const std::exception&)> handler);
    template <class Callback>
    void guard(Callback&& callback) {
        try {
            callback();
        } catch (const std::exception&) {
            if (!failureHandler_) throw;
            noteFailure(std::current_exception());
        }
    }
    // For the callbacks of a node on its way out, whose failure is not the next scene's: it is only
    // logged. Answers whether the callback ran to its end.
    bool guardLeaving(const std::function<void()>& callback);

    bool hasFailed(const Node& node) const;

    void keepUntilFrameEnd(Ref<Node> node) { removed_.push_back(std::move(node)); }
    // Takes every scene off the stage, as the app ends.
    void clear();

private:
    struct Fade {
        Ref<Scene> outgoing;
        Seconds length;
        Seconds elapsed = 0;
    };

    void advance(Seconds frameTime);
    void requestChange(Seconds fade);
    void dropTop();
    void applyChange();
    void advanceFade(Seconds frameTime);
    void finishFade();
    void retire(const Ref<Scene>& scene);
    void noteFailure(std::exception_ptr failure);
    void reportFailure();

    std::vector<Ref<Scene>> stack_;
    Ref<Scene> running_;
    Ref<Node> overlay_;
    std::optional<Seconds> pendingFade_;
    std::optional<Fade> fade_;
    std::vector<Ref<Node>> removed_;

    std::function<void(const std::exception&)> failureHandler_;
    std::exception_ptr failure_;
    Weak<Scene> failedScene_;

    float designHeight_ = 1800;
    float width_ = 2560;
    float aspect_ = width_ / designHeight_;
    float narrowestAspect_ = 0;
    float widestAspect_ = std::numeric_limits<float>::max();
    std::optional<Size> pixelSize_;
    float timeScale_ = 1;
    bool allowsChores_ = false;
    bool stopped_ = false;
    bool ending_ = false;
};

Stage& stage();

// From any thread: runs `call` on the main thread at the start of the next frame.
void runOnMainThread(std::function<void()> call);

// The eye looks at the middle of the window from this many window heights away. Only nodes that
// are turned out of the screen's plane show the perspective.
inline constexpr float kEyeDistanceInHeights = 2;
