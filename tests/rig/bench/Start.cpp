/*
 * Runs the program as a separate process and times its pictures by polling the display's screen
 * file for a change in the bottom row. Each run starts the program twice on one state folder,
 * first empty and then as the first start left it. The medians of the two kinds are reported
 * apart.
 */
#include "rig/bench/Start.h"

#include <thread>

#include "base/BuildPaths.h"
#include "engine/draw/Stopwatch.h"
#include "programs/VirtualDisplay.h"
#include "rig/bench/Memory.h"

using namespace std::chrono_literals;

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 900;
constexpr int kRuns = 5;
constexpr auto kBetweenLooks = 2ms;
constexpr auto kTimeAtTitle = 6s;  // by then it has loaded the course's pictures too
// Counted from the start of the program, so the splash and the title share it.
constexpr double kPatienceMs = 30000;

using Pixel = std::uint32_t;
using Samples = std::vector<Pixel>;

// The screen's last row, which is the last to be filled when a picture arrives.
Samples lastRowOf(const VirtualDisplay& display) {
    // At four bytes a pixel the row is the last 5120 bytes of the file. What cannot be read stays
    // zero.
    Samples row(kWidth);
    const auto bytes = std::streamsize(row.size() * sizeof(Pixel));
    std::ifstream file(display.screenFile(), std::ios::binary);
    file.seekg(-bytes, std::ios::end).read(reinterpret_cast<char*>(row.data()), bytes);
    return row;
}

// The splash stands still, so the first new picture is the splash and the second the title.
double timeOfNextPicture(const VirtualDisplay& display, const Stopwatch& sinceStart) {
    // The old picture must still be showing at this call, or the wait is for the one after the
    // next.
    const Samples before = lastRowOf(display);
    while (lastRowOf(display) == before) {
        if (sinceStart.milliseconds() > kPatienceMs) throw std::runtime_error("no title appears");
        std::this_thread::sleep_for(kBetweenLooks);
    }
    // Taken before the pause below, which would otherwise be counted in.
    const double time = sinceStart.milliseconds();
    std::this_thread::sleep_for(kBetweenLooks);  // in case the row was caught half filled
    return time;
}

Json::Value startOnce(const TempFolder& state) {
    const VirtualDisplay display(kWidth, kHeight);
    Process::Words environment = display.environment();
    environment.emplace_back("SDL_AUDIODRIVER=dummy");

    const Stopwatch sinceStart;
    const Process app({buildpaths::programDir() + "/tarsaschool", "--state", state.path, "--size",
                       fmt::format("{}x{}", kWidth, kHeight)},
                      environment);
    Json::Value figures;
    figures["splash_ms"] = timeOfNextPicture(display, sinceStart);
    figures["title_ms"] = timeOfNextPicture(display, sinceStart);
    std::this_thread::sleep_for(kTimeAtTitle);
    // The program must still be running here, since the figure comes from its entry in `/proc`.
    figures["peak_mb"] = memoryMegabytes(app.processId(), "VmHWM");
    return figures;
}

// Sorts anew for each figure, so the medians may stem from different runs. Of five runs it takes
// the third. There must be at least one run.
Json::Value mediansOf(std::vector<Json::Value> runs) {
    Json::Value medians;
    for (const std::string& name : runs.front().getMemberNames()) {
        std::ranges::sort(runs, {}, [&](const Json::Value& run) { return run[name].asDouble(); });
        medians[name] = runs[runs.size() / 2][name];
    }
    return medians;
}

}  // namespace

Json::Value measureStart() {
    std::vector<Json::Value> first;
    std::vector<Json::Value> later;
    for (int run = 0; run < kRuns; ++run) {
        // A fresh folder for each run keeps the first start a new child's. The order of the two
        // starts matters.
        const TempFolder state;
        first.push_back(startOnce(state));
        later.push_back(startOnce(state));
    }
    Json::Value report;
    report["first"] = mediansOf(first);
    report["later"] = mediansOf(later);
    return report;
}
