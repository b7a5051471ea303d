// The benchmark: a table of frame times and memory for every screen, or for those named.
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "rig/Journal.h"
#include "rig/bench/Measure.h"
#include "support/TempFolder.h"

namespace {

const std::vector<std::string> kColumns = {"build_ms",   "median_ms",  "p99_ms", "worst_ms",
                                           "cpu_p99_ms", "draw_calls", "peak_mb"};

// Each measurement gets a fresh process, so that none inherits another's memory or caches.
Json::Value inOwnProcess(const std::function<Json::Value()>& measure) {
    const TempFolder folder;
    std::fflush(stdout);
    if (fork() == 0) {
        try {
            folder.write("result", toLine(measure()));
        } catch (const std::exception& failure) {
            fmt::print(stderr, "{}\n", failure.what());
        }
        _exit(0);
    }
    waitpid(-1, nullptr, 0);
    const Json::Value result = parseJson(folder.read("result"));
    if (result.isNull()) throw std::runtime_error("a measurement failed");
    return result;
}

void printRow(const Json::Value& row) {
    fmt::print("{:<20}", row["name"].asString());
    for (const auto& column : kColumns) fmt::print("{:>12.1f}", row[column].asDouble());
    fmt::print("\n");
}

void measureScreens(std::vector<std::string> names, bool asJson) {
    const auto tours = allTours();
    if (names.empty()) {
        for (const auto& [name, tour] : tours) names.push_back(name);
    }
    Json::Value report;
    report["floor_ms"] = inOwnProcess([] { return Json::Value(measureFloor()); });
    if (!asJson) {
        fmt::print("floor: {:.1f} ms\n", report["floor_ms"].asDouble());
        fmt::print("{:<20}{:>12}\n", "screen", fmt::join(kColumns, ""));
    }
    for (const std::string& name : names) {
        const Json::Value row = inOwnProcess([&] { return measureTour(name, tours.at(name)); });
        report["screens"].append(row);
        if (!asJson) printRow(row);
    }
    if (asJson) fmt::print("{}\n", toLine(report));
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> names;
    bool asJson = false;
    int plays = 0;
    CLI::App commandLine(
        "Draws every menu and game while it is played, and prints what that costs");
    commandLine.add_option("NAME", names, "The screens to measure")
        ->check(CLI::IsMember(allTours()));
    commandLine.add_flag("--json", asJson, "Print one JSON object");
    commandLine.add_option("--growth", plays, "Measure the growth of memory over this many plays");
    CLI11_PARSE(commandLine, argc, argv);

    try {
        if (plays > 0) {
            fmt::print("{}\n", toLine(measureGrowth(plays)));
        } else {
            measureScreens(names, asJson);
        }
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return EXIT_FAILURE;
    }
}
