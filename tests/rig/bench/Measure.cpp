#include "rig/bench/Measure.h"

#include <malloc.h>
#include <unistd.h>

#include <thread>

#include "engine/Audio.h"
#include "engine/Caches.h"
#include "engine/Files.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"
#include "engine/Store.h"
#include "engine/Window.h"
#include "engine/draw/Stopwatch.h"
#include "rig/Player.h"
#include "rig/Rig.h"
#include "rig/bench/Memory.h"
#include "support/Eventually.h"
#include "support/TempFolder.h"

namespace {

constexpr double kFrameMs = 1000.0 / 60;
constexpr double kMegabyte = 1024 * 1024;

double percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[std::size_t(share * (values.size() - 1))];
}

double peakMegabytes() {
    return memoryMegabytes(getpid(), "VmHWM");
}

double residentMegabytes() {
    return memoryMegabytes(getpid(), "VmRSS");
}

double processorMilliseconds() {
    return 1000.0 * std::clock() / CLOCKS_PER_SEC;
}

double allocatedMegabytes() {
    const auto heap = mallinfo2();
    return (heap.uordblks + heap.hblkhd) / kMegabyte;
}

std::string writeTranslucentPicture(const TempFolder& folder, int width, int height) {
    const std::string name = fmt::format("{}.png", width);
    const std::vector pixels(width * height, Color(90, 160, 220, 128));
    Screenshot{width, height, pixels}.savePng(folder / name);
    return name;
}

class FrameLog {
public:
    explicit FrameLog(Rig& rig) : rig_(rig) {
        rig.setStepper([this] { frame(); });
    }
    ~FrameLog() { rig_.setStepper({}); }

    void start() { isRecording_ = true; }

    Json::Value row() const {
        Json::Value row;
        row["build_ms"] = buildMs_;
        row["median_ms"] = percentile(drawnMs_, 0.5);
        row["p99_ms"] = percentile(drawnMs_, 0.99);
        row["worst_ms"] = percentile(drawnMs_, 1);
        row["cpu_p99_ms"] = percentile(cpuMs_, 0.99);
        row["draw_calls"] = drawCalls_;
        row["peak_mb"] = peakMegabytes();
        return row;
    }

private:
    void frame() {
        const bool wasLoading = isLoading();
        const Stopwatch stopwatch;
        store::flush();
        stage().step();
        const double updateMs = rig_.takeActingMilliseconds() + stopwatch.milliseconds();
        const DrawStats stats = rig_.window().draw();

        if (wasLoading || isLoading()) {
            if (isRecording_) buildMs_ = std::max(buildMs_, updateMs);
        } else if (isRecording_ && stats.drawn) {
            drawnMs_.push_back(updateMs + stats.totalMs);
            cpuMs_.push_back(updateMs + stats.batchingMs);
            drawCalls_ = std::max(drawCalls_, stats.drawCalls);
        }
        // Background threads get the rest of the frame, as in the app. Without them it is skipped.
        if (stats.isDecoding) {
            const double spareMs = kFrameMs - stopwatch.milliseconds();
            std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(spareMs));
        }
    }

    static bool isLoading() { return findClass("MavoLoadingScene") || findClass("SplashScene"); }

    Rig& rig_;
    bool isRecording_ = false;
    std::vector<double> drawnMs_;
    std::vector<double> cpuMs_;
    double buildMs_ = 0;
    int drawCalls_ = 0;
};

// The splash waits for background threads, which only paced frames leave time to.
void goToTitle(Rig& rig) {
    const FrameLog pace(rig);
    rig.waitForTitle();
}

}  // namespace

double measureFloor() {
    constexpr int kLayers = 3;
    constexpr int kSprites = 100;
    constexpr int kSpriteSide = 128;
    constexpr int kFrames = 200;

    const TempFolder folder;
    const WindowOptions options{.offscreen = true};
    const std::string layer = writeTranslucentPicture(folder, options.width, options.height);
    const std::string small = writeTranslucentPicture(folder, kSpriteSide, kSpriteSide);
    files::setRoot(folder.path);

    Window window(options);
    const auto scene = create<Scene>();
    for (int i = 0; i < kLayers; ++i) {
        scene->add(Sprite::create(layer), {.at = scene->middle(), .size = winSize()});
    }
    for (int i = 0; i < kSprites; ++i) {
        scene->add(Sprite::create(small), {.at = {200 + i % 10 * 240, 150 + i / 10 * 160}});
    }
    stage().run(scene);
    stage().step();
    window.screenshot();

    std::vector<double> times;
    for (int frame = 0; frame < kFrames; ++frame) {
        window.invalidate();
        times.push_back(window.draw().totalMs);
    }
    return percentile(times, 0.5);
}

Json::Value measureTour(const std::string& name, const Tour& tour) {
    const TempFolder state;
    Rig rig({.state = state.path, .opensWindow = true});
    FrameLog log(rig);
    tour(rig, [&] { log.start(); });
    Json::Value row = log.row();
    row["name"] = name;
    return row;
}

Json::Value measureIdle() {
    constexpr Seconds kSettlingTime = 10;
    constexpr Seconds kStillTime = 10;

    Rig rig({.opensWindow = true});
    goToTitle(rig);
    const PlayableLevel quiz = playableLevels().at("Comprehension").back();
    rig.start("Comprehension", quiz.level, quiz.parameter);
    rig.wait(kSettlingTime);
    rig.screenshot();
    rig.wait(kSettlingTime);
    if (rig.window().draw().drawn) throw std::runtime_error("the quiz's page does not stand still");

    setenv("SDL_AUDIODRIVER", "dummy", /*replace=*/1);
    audio::openDevice();
    rig.window().setListener({.beforeStep = [] { store::flush(); }});
    stage().runningScene()->after(kStillTime, [] { stage().end(); });
    const Stopwatch stopwatch;
    const double before = processorMilliseconds();
    rig.window().run();
    Json::Value idle;
    idle["idle_percent"] = 100 * (processorMilliseconds() - before) / stopwatch.milliseconds();
    return idle;
}

Json::Value measureGrowth(int plays) {
    constexpr int kFramesBetweenPictures = 60;  // less than a page turn lasts
    Rig rig({.opensWindow = true});
    goToTitle(rig);
    // Behind loading screens the engine has the driver compile its usual ways of drawing, one in
    // each frame that is drawn. The app draws every frame and so is done behind its first one. The
    // first round draws its loading screens in full too, lest the driver's code count as growth.
    bool isWarmingUp = true;
    rig.setStepper([&, frames = 0]() mutable {
        stage().step();
        const bool isChore = isWarmingUp && stage().allowsChores();
        if (++frames % kFramesBetweenPictures == 0 || isChore) rig.window().draw();
    });

    // A play that ends the app starts it afresh, which no reading of growth can span.
    auto games = playableLevels();
    std::erase_if(games, [](const auto& entry) {
        const auto player = Player::all().find(entry.first);
        return player != Player::all().end() && player->second.endsTheApp;
    });
    const auto playRound = [&](std::size_t round) {
        for (const auto& [name, levels] : games) {
            const PlayableLevel& level = levels.at(round % levels.size());
            rig.launch(name, level.level, level.parameter);
            rig.play();
            rig.journal().clear();
        }
        // What the last play leaves to be decoded or let go is no growth.
        dropUnusedCaches();
        eventually([&] {
            const DrawStats stats = rig.window().draw();
            return !stats.drawn && !stats.isDecoding;
        });
    };
    const int rounds = (plays + games.size() - 1) / games.size();
    const auto playRounds = [&] {
        for (int round = rounds - 1; round >= 0; --round) playRound(round);
    };
    // The same round comes before the first two readings, so that the caches hold the same.
    playRound(0);
    isWarmingUp = false;
    const double beforeFirstPlays = allocatedMegabytes();
    playRounds();
    // The first plays of a level fill caches once: the driver's code for ways of drawing it has
    // not yet seen, the font library's glyphs of texts it has not yet laid out. The same plays
    // again must hold the same.
    const double firstPlaysGrowth = allocatedMegabytes() - beforeFirstPlays;
    const double before = allocatedMegabytes();
    const double residentBefore = residentMegabytes();
    const int objectsBefore = Object::liveCount();
    playRounds();

    Json::Value growth;
    growth["plays"] = int(rounds * games.size());
    growth["first_plays_growth_mb"] = firstPlaysGrowth;
    growth["growth_mb"] = allocatedMegabytes() - before;
    growth["resident_growth_mb"] = residentMegabytes() - residentBefore;
    growth["peak_mb"] = peakMegabytes();
    growth["more_objects"] = Object::liveCount() - objectsBefore;
    return growth;
}
