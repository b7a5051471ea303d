// The whole real app in a test: the real engine, pack and touch dispatch, on a virtual clock, with
// one seed and a host that records. Nothing is drawn until a picture is asked for. One at a time.
//
//     Rig rig;
//     rig.start("Counting", 2);
//     rig.play(Manner::ErrFirst);
//     EXPECT_THAT(rig.journal().answerLines(), ...);
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <random>
#include <stdexcept>

#include "base/BuildPaths.h"
#include "rig/Journal.h"
#include "rig/Player.h"
#include "rig/RecordingHost.h"
#include "rig/Search.h"

class AppDelegate;
class Window;
struct Screenshot;
struct WindowArea;

struct RigOptions {
    std::string data = buildpaths::contentDir();
    std::string state;  // a folder for the store, coins and fish; else they stay in memory
    std::string language = "en";
    std::string user = "child";
    std::string launch;
    int width = 1280;
    int height = 900;
    bool signLanguage = false;
    bool review = false;
    bool debug = false;
    bool opensWindow = false;  // from the start, decoding pictures ahead as the real app does
    std::uint32_t seed = 1;

    // A fixture: texts laid over the pack by path, and files taken out of it.
    std::map<std::string, std::string> files;
    std::vector<std::string> hidden;
    // Otherwise a file that fails to load fails the test, unless it is optional or the fixture's.
    bool toleratesMissingFiles = false;
    // Runs just before the launch, when the host, the store and the app's tables are ready.
    std::function<void()> beforeLaunch;
    Journal::Sink sink;
};

// The moments at which a play may be looked at: a frame has been stepped, a first finger is about
// to touch, the last finger has just been lifted, or the closing popup has come to rest and its
// button is about to be tapped.
enum class Moment { Frame, Touching, Lifted, Popup };

// Thrown when what the rig waits for does not come, or what it is to touch is not there.
class Stuck : public std::runtime_error {
    using runtime_error::runtime_error;
};

class Rig {
public:
    static constexpr Seconds kPatience = 30;

    // Launches the app; the splash is on screen.
    explicit Rig(RigOptions options = {});
    ~Rig();

    // Time.

    void step();
    void wait(Seconds time);
    // `what` completes "waited in vain for ...".
    void waitUntil(const std::function<bool()>& holds, std::string_view what,
                   Seconds patience = kPatience);
    // Until no scene change is pending or fading.
    void settle();
    // Waits for a visible node of this class and keeps it alive until the next play is over.
    template <class T>
    T& waitFor() {
        waitUntil([] { return find<T>() != nullptr; }, className(typeid(T)));
        return static_cast<T&>(*held_.emplace_back(find<T>()));
    }
    // Until the node has stood still on screen for a moment.
    void waitUntilStill(const Node& node);
    double now() const;

    // Gestures, in world coordinates. A node stands for the middle of its box.

    void down(int finger, Vec2 point);
    void move(int finger, Vec2 point);
    void up(int finger);
    void cancel(int finger);
    void tap(Vec2 point);
    void tap(const Node& node) { tap(&node); }
    void tap(const Node* node);
    void drag(Vec2 from, Vec2 to);
    void drag(const Node& node, const Node& target);
    // Presses at the first point, moves to each of the others in a frame, and lifts.
    void trace(const std::vector<Vec2>& path);
    void back();
    void type(const std::string& text);
    void liftAllFingers();
    // Where the fingers that are down now are, by number.
    const std::map<int, Vec2>& fingers() const { return fingers_; }
    // How many fingers have been lifted or cancelled so far.
    long liftedFingers() const { return liftedFingers_; }
    // Random taps, drags, second fingers, cancels, back keys, answers to alerts and trips to the
    // background. It stops early once `until` holds.
    void monkey(Seconds time, const std::function<bool()>& until = {});

    // The app.

    void background();
    void foreground();
    void waitForTitle();
    // Makes what comes next depend on `name` alone, not on what the rig did before: once the
    // title has come to rest, its intro and the warm-up after the splash over, the shared random
    // stream restarts from the rig's seed and the name, and the wall clock is set back to the
    // rig's first moment. Just before a launch, it lets a play named after its game, level and
    // manner play the same wherever it comes in a test.
    void beginOwnPlay(std::string_view name);
    // Starts a game, book, quiz or video as a curriculum entry would, once the title is up.
    void launch(const std::string& name, int level, const std::string& parameter = {});
    // Starts a level that the level chooser offers as a text, as a tap on it there does.
    void launchChosen(const std::string& name, const std::string& levelText);
    // Sits through the loading screen and the tutorial, until the play itself takes touches.
    void waitForGame();
    void start(const std::string& name, int level, const std::string& parameter = {});
    // The same, leaving the title's records and sounds out of the journal.
    void startAfresh(const std::string& name, int level, const std::string& parameter = {});
    // The running play's player finishes it, tutorial and closing popup included.
    void play(Manner manner = Manner::Right);
    // The same, but the player breaks off wherever it is once `stop` holds, and may leave a finger
    // down. Answers whether the play was finished.
    bool playUntil(const std::function<bool()>& stop, Manner manner = Manner::Right);
    // Presses the back key, frame after frame, until only so many scenes are left. In a play
    // that ignores the key, its player steps out.
    void backOut(int depth = 1);
    // Waits for the closing popup and taps its button.
    void dismissCompletePopup();
    // For a play that ends with a popup of its own in place of the closing popup, as the course
    // quiz's result: tells those who watch that it is up and still, before its button is tapped.
    void tellClosingPopupIsUp() { tell(Moment::Popup); }
    // For a play that takes no touch, as one that listens to the child reading aloud: tells those
    // who watch that the child answers now, where a child of another play taps or drags. The play
    // has waited for it since the last answer, as a play waits once the last finger has been
    // lifted, and is looked at as the answer begins, as at a first finger's touch.
    void tellChildAnswers();
    // Presses the back key until the running play, if there is one, has been left.
    void leavePlay();
    bool isPlaying() const;
    // The name of the running play as its player is registered: a game's, or "Book", "Video"...
    std::string runningPlayName() const;
    bool showsErrorScreen() const;
    void waitForErrorScreen();
    std::string sceneName() const;

    // What happened.

    Journal& journal() { return journal_; }
    RecordingHost& host() { return *host_; }
    // The app's warnings and errors, such as a skipped row's "file:line: cause".
    const std::vector<std::string>& complaints() const { return complaints_; }
    // The effects that are going round and round now.
    std::vector<std::string> loopingSounds() const;
    Screenshot screenshot();
    Screenshot screenshot(const WindowArea& area);
    bool shot(const std::string& file);
    Window& window();

    // Is told of each moment at which a test may look. It neither touches nor lets time pass, so
    // that the players play as they would without it.
    void setWatcher(std::function<void(Moment)> watcher) { watcher_ = std::move(watcher); }

    // Takes the place of the bare `stage().step()` in every frame, for those who measure frames.
    void setStepper(std::function<void()> stepper) { stepper_ = std::move(stepper); }
    // Does what input does between two frames. The real time that this takes belongs to the next.
    void act(const std::function<void()>& action);
    double takeActingMilliseconds() { return std::exchange(actingMs_, 0); }

private:
    struct Fixture;
    struct Interruption {};

    void stepOut();
    void launchApp();
    // The app ended itself, and the rig starts it again: the host records "exit" with its status.
    void relaunchAfterTheEnd();
    void observe();
    void noteMissing(const std::string& path);
    void noteScene();
    void tell(Moment moment);

    RigOptions options_;
    Journal journal_;
    std::shared_ptr<RecordingHost> host_;
    std::unique_ptr<Fixture> fixture_;
    std::unique_ptr<AppDelegate> app_;
    std::unique_ptr<Window> window_;
    std::function<void()> stepper_;
    std::function<bool()> interrupts_;
    std::function<void(Moment)> watcher_;
    bool isWatching_ = false;
    std::vector<Ref<Node>> held_;
    std::map<unsigned, std::string> loops_;  // by effect
    std::map<int, Vec2> fingers_;
    long liftedFingers_ = 0;
    std::vector<std::string> complaints_;
    Weak<Node> lastScene_;
    std::mt19937 monkeyRandom_;
    double launchedAt_ = 0;  // the app's last launch, by the rig's clock
    double clockSetAt_ = 0;  // the moment at which the wall clock last read the start of time
    double actingMs_ = 0;
    int menuDepth_ = 0;  // of the scene stack when no play was last seen running
    // A curriculum check names a game as current without beginning it, so a play runs only once
    // the event log has told of a beginning since the launcher last had no current play.
    long playsBegunWhenIdle_ = 0;
    std::atomic<long> frames_ = 0;
};
