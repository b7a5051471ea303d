// The rig's life, its clock and what it observes. Gestures.cpp and Plays.cpp have the rest.
#include "rig/Rig.h"

#include <fnmatch.h>
#include <gtest/gtest.h>

#include <thread>

#include "app/AppDelegate.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "base/Random.h"
#include "base/ScopeGuard.h"
#include "base/Singleton.h"
#include "core/CCAppController.h"
#include "core/UserManager.h"
#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/MessageBox.h"
#include "engine/Stage.h"
#include "engine/Store.h"
#include "engine/Window.h"
#include "engine/draw/Stopwatch.h"
#include "rig/KeepingHost.h"
#include "support/TempFolder.h"

namespace {

constexpr double kStartOfTime = 1767268800;  // noon on 1 January 2026
constexpr int kFramesPerSecond = 60;
// waitUntilStill needs a count above this, so seven equal readings in a row. The first compares
// two readings of the same frame, so the shortest wait is six steps, a tenth of a second.
constexpr int kStillFrames = 6;
constexpr Seconds kTitleIntroTime = 5;  // until the title has come to rest

// FNV-1a, which stays the same from build to build and machine to machine.
std::uint32_t stableHash(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    // Without the cast, a char with its top bit set could spread its sign into the upper bits and
    // change the hash between platforms. The product wraps modulo 2^32.
    for (const char c : text) hash = (hash ^ std::uint8_t(c)) * 16777619u;
    return hash;
}

Json::Value entryWith(const char* field, const std::string& text) {
    Json::Value entry;
    entry[field] = text;
    return entry;
}

}  // namespace

// The test's changes to the pack, and the files that may be missing from it.
struct Rig::Fixture {
    explicit Fixture(const RigOptions& options) {
        std::ifstream list(options.data + "/optional.txt");
        for (std::string line; std::getline(list, line);) optional.push_back(line);
        optional.insert(optional.end(), options.hidden.begin(), options.hidden.end());
        for (const auto& [path, text] : options.files) {
            folder.write(path, text);
            optional.push_back(std::filesystem::path(path).filename());
        }
    }

    bool isOptional(const std::string& path) const {
        return std::ranges::any_of(optional, [&](const std::string& pattern) {
            // The leading star makes a pattern match the path's end, and without FNM_PATHNAME it
            // crosses slashes: "a.png" fits "img/A.PNG", but also "img/ba.png".
            return fnmatch(("*" + pattern).c_str(), path.c_str(), FNM_CASEFOLD) == 0;
        });
    }

    TempFolder folder;
    std::vector<std::string> optional;
};

Rig::Rig(RigOptions options)
    : options_(std::move(options)),
      journal_(options_.sink),
      fixture_(std::make_unique<Fixture>(options_)),
      monkeyRandom_(options_.seed) {
    resetSingletons();
    zavedorovu::Random::seed(options_.seed);
    // The wall clock is worked out from the frame count at each call. With 600 frames gone and
    // clockSetAt_ at 0 it reads ten seconds past noon; setting clockSetAt_ to now() brings it back
    // to noon.
    Clock::setSource([this] { return kStartOfTime + now() - clockSetAt_; });
    observe();

    const Modes modes{.signLanguage = options_.signLanguage, .review = options_.review};
    if (options_.state.empty()) {
        resetStore(modes);
        host_ = std::make_shared<RecordingHost>(journal_);
    } else {
        const std::string folder = openStateFolder(options_.state, modes);
        host_ = std::make_shared<KeepingHost>(journal_, folder, options_.user);
    }
    host_->dataDirectory = options_.data;
    host_->language = options_.language;
    host_->user = options_.user;
    host_->launchString = options_.launch;
    host_->modes = modes;
    setHost(host_);

    launchApp();
    if (options_.beforeLaunch) options_.beforeLaunch();
    app_->applicationDidFinishLaunching();
    if (options_.debug) UserManager::getInstance().debugMode = true;
    step();
}

void Rig::launchApp() {
    files::setRoot(options_.data);
    for (const std::string& path : options_.hidden) files::hide(path);
    if (!options_.files.empty()) files::overlay(fixture_->folder.path);
    stage().setWindowAspect(float(options_.width) / options_.height);
    stage().setPixelSize({float(options_.width), float(options_.height)});  // as a window would
    if (options_.opensWindow) window();
    app_ = std::make_unique<AppDelegate>();
}

// As the tablet would start the app again: with what was stored, the same host and the same pack.
void Rig::relaunchAfterTheEnd() {
    Json::Value entry = entryWith("method", "exit");
    entry["args"].append(EXIT_SUCCESS);
    journal_.add("host", std::move(entry));

    // The rig lets go of its nodes before the rest is torn down; a Ref left in held_ would carry a
    // node of the old app into the new one.
    held_.clear();
    stage().clear();
    store::flush();
    // A copy, taken before the reset: the in-memory store is opened afresh below and gets its
    // values back from here, while a state folder is simply opened again.
    const store::Values stored = store::all();
    app_.reset();
    window_.reset();
    resetSingletons();
    fingers_.clear();
    loops_.clear();
    launchedAt_ = now();

    zavedorovu::Random::seed(options_.seed + 1);
    Clock::setSource([this] { return kStartOfTime + now() - clockSetAt_; });
    observe();
    const Modes modes{.signLanguage = options_.signLanguage, .review = options_.review};
    if (options_.state.empty()) {
        store::openInMemory();
        for (const auto& [key, value] : stored) {
            // Each instantiation keeps just the setter for the type held, so an int is not stored
            // as a bool. An alternative outside these four would be dropped silently.
            std::visit(
                [&key](const auto& held) {
                    using Held = std::decay_t<decltype(held)>;
                    if constexpr (std::is_same_v<Held, bool>) store::setBool(key, held);
                    if constexpr (std::is_same_v<Held, int>) store::setInt(key, held);
                    if constexpr (std::is_same_v<Held, double>) store::setDouble(key, held);
                    if constexpr (std::is_same_v<Held, std::string>) store::setString(key, held);
                },
                value);
        }
    } else {
        openStateFolder(options_.state, modes);
    }
    setHost(host_);
    launchApp();
    app_->applicationDidFinishLaunching();
    if (options_.debug) UserManager::getInstance().debugMode = true;
    menuDepth_ = 0;
    // The host outlives the app and keeps its count, so the plays begun before the exit must not
    // pass for one that is running now.
    playsBegunWhenIdle_ = host_->playsBegun;
    // A player that is to be interrupted has lost its play already.
    const auto interrupts = std::exchange(interrupts_, nullptr);
    // While interrupts_ is null, the steps below cannot throw Interruption. The guard puts it back
    // even when a wait ends in Stuck.
    const ScopeGuard restore([&] { interrupts_ = interrupts; });
    // These waits call step() from within the step that saw the app end, so for its caller that
    // one step may last many frames.
    waitUntil([] { return findClass("MainScene"); }, "the title");
    settle();
    wait(kTitleIntroTime);
}

Rig::~Rig() {
    held_.clear();
    stage().clear();
    store::flush();
    app_.reset();
    window_.reset();
    resetSingletons();
}

void Rig::observe() {
    // Worker threads have no place in the journal's order, so their reports join the next frame.
    const auto onMainThread = [main = std::this_thread::get_id()](std::function<void()> call) {
        std::this_thread::get_id() == main ? call() : runOnMainThread(std::move(call));
    };
    files::setMissingObserver(
        [=, this](const std::string& path) { onMainThread([=, this] { noteMissing(path); }); });
    setLogSink([=, this](LogLevel level, const std::string& message) {
        if (level == LogLevel::Info) return;
        fmt::print(stderr, "{}\n", message);
        onMainThread([=, this] { complaints_.push_back(message); });
    });
    audio::setObserver([this](const audio::Started& sound) {
        if (sound.options.gain > 0) journal_.add("sound", entryWith("file", sound.path));
        // Loops are noted even at no gain, unlike the journal's entries, and stay listed after
        // they stop; loopingSounds() leaves those out by asking the audio engine.
        if (sound.options.loop && !sound.isMusic) loops_[sound.effect] = sound.path;
    });
    setMessageBoxHandler([this](const std::string& message, const std::string& title) {
        Json::Value entry = entryWith("method", "showMessageBox");
        entry["args"].append(message);
        entry["args"].append(title);
        journal_.add("host", std::move(entry));
    });
}

void Rig::noteMissing(const std::string& path) {
    const bool isOptional = fixture_->isOptional(path);
    Json::Value entry = entryWith("file", path);
    entry["optional"] = isOptional;
    journal_.add("missing", std::move(entry));
    if (!isOptional && !options_.toleratesMissingFiles) ADD_FAILURE() << "missing file: " << path;
}

void Rig::noteScene() {
    if (stage().runningScene() == lastScene_.get()) return;
    lastScene_ = stage().runningScene();
    journal_.add("scene", entryWith("name", sceneName()));
}

std::string Rig::sceneName() const {
    return screenName(stage().runningScene());
}

double Rig::now() const {
    // Dividing a whole count avoids the drift of adding up sixtieths: 90 frames are exactly 1.5
    // seconds.
    return double(frames_) / kFramesPerSecond;
}

void Rig::beginOwnPlay(std::string_view name) {
    waitForTitle();
    // The intro is counted from the launch, not from now: three seconds after it, two more are
    // waited; after seven, none.
    if (const Seconds intro = kTitleIntroTime - (now() - launchedAt_); intro > 0) wait(intro);
    zavedorovu::Random::seed(stableHash(fmt::format("{} {}", options_.seed, name)));
    clockSetAt_ = now();
}

// The order matters. An interruption is thrown before the count moves, so no time passes for the
// frame it breaks off. The journal gets its time before the app can write to it, the host ticks
// before the stage, and the watcher is told last, when the scene and menu depth are up to date. If
// the app is ending, the relaunch takes the place of the rest.
void Rig::step() {
    if (interrupts_ && interrupts_()) throw Interruption();
    ++frames_;
    journal_.setTime(now());
    if (stage().isEnding()) return relaunchAfterTheEnd();
    host_->tick(now());
    stepper_ ? stepper_() : stage().step();
    noteScene();
    if (launcher().currentPlay().game.empty()) playsBegunWhenIdle_ = host_->playsBegun;
    if (!isPlaying()) menuDepth_ = stage().depth();
    tell(Moment::Frame);
}

void Rig::act(const std::function<void()>& action) {
    const Stopwatch stopwatch;
    action();
    actingMs_ += stopwatch.milliseconds();
}

void Rig::wait(Seconds time) {
    // Rounds to whole frames: 0.1 seconds are six steps, while anything under half a frame, or
    // negative, is none.
    for (long frames = std::lround(time * kFramesPerSecond); frames > 0; --frames) step();
}

void Rig::waitUntil(const std::function<bool()>& holds, std::string_view what, Seconds patience) {
    // The condition is tried before the first step, so one that already holds costs no frame.
    // Patience is counted on the virtual clock, so a slow machine does not use it up.
    for (const double end = now() + patience; !holds(); step()) {
        if (now() > end) throw Stuck(fmt::format("waited in vain for {} in {}", what, sceneName()));
    }
}

void Rig::settle() {
    waitUntil([] { return !stage().isChangePending() && !stage().isFading(); }, "a fade to end");
}

void Rig::waitUntilStill(const Node& node) {
    const Ref<const Node> held = &node;
    Rect last = node.worldBox();
    int stillFor = 0;
    const auto isStill = [&] {
        stillFor = node.worldBox() == std::exchange(last, node.worldBox()) ? stillFor + 1 : 0;
        // A node at rest outside the window, such as one waiting to slide in, does not count as
        // still.
        return stillFor > kStillFrames && Rect({}, winSize()).contains(last.middle());
    };
    waitUntil(isStill, fmt::format("a {} to come to rest", className(typeid(node))));
}

void Rig::tell(Moment moment) {
    if (!watcher_ || isWatching_) return;
    const ScopeGuard guard([&] { isWatching_ = true; }, [&] { isWatching_ = false; });
    watcher_(moment);
}

void Rig::background() {
    app_->applicationDidEnterBackground();
}

void Rig::foreground() {
    app_->applicationWillEnterForeground();
}

std::vector<std::string> Rig::loopingSounds() const {
    std::vector<std::string> paths;
    for (const auto& [effect, path] : loops_) {
        if (audio::isEffectPlaying(effect)) paths.push_back(path);
    }
    return paths;
}

Window& Rig::window() {
    // Made once and kept, but a relaunch destroys it, so a reference must not be held across a
    // step that may end the app.
    if (!window_) {
        window_ = std::make_unique<Window>(WindowOptions{.width = options_.width,
                                                         .height = options_.height,
                                                         .offscreen = true,
                                                         .decodeAhead = options_.opensWindow});
    }
    return *window_;
}

Screenshot Rig::screenshot() {
    return window().screenshot();
}

Screenshot Rig::screenshot(const WindowArea& area) {
    return window().screenshot(area);
}

bool Rig::shot(const std::string& file) {
    return screenshot().savePng(file);
}
