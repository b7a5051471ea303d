// The benchmark: a table of frame times and memory for every screen, or for those named.
#include <CLI/CLI.hpp>

#include "base/BuildPaths.h"
#include "rig/Journal.h"
#include "rig/bench/Measure.h"
#include "rig/bench/Start.h"

namespace {

// Stands among the names of the tours without being one: only the `--alone` option takes it, since
// the check of NAME admits just the keys of `allTours()`.
constexpr const char* kFloor = "floor";
// These are keys of the row that `measureTour` returns, and they serve as headings too. A key that
// the row lacks would print as 0.0, because a null JSON value reads as zero.
const std::vector<std::string> kColumns = {"build_ms",   "median_ms",  "p99_ms", "worst_ms",
                                           "cpu_p99_ms", "draw_calls", "peak_mb"};

// An unknown name makes `at` throw, which `main` reports.
Json::Value measureHere(const std::string& name) {
    return name == kFloor ? Json::Value(measureFloor()) : measureTour(name, allTours().at(name));
}

// Each measurement gets a program of its own, so that none inherits another's memory or caches. A
// mere fork would leave the libraries' pages out of its count.
Json::Value measureApart(const std::string& name) {
    const std::string command =
        fmt::format("'{}/bench' --alone '{}'", buildpaths::programDir(), name);
    // Only the child's standard output comes through the pipe. Its error messages go straight to
    // the terminal.
    std::FILE* program = popen(command.c_str(), "r");
    if (!program) throw std::runtime_error("cannot run " + command);
    std::string output;
    // `letter` is an int so that a byte of 255 is not taken for `EOF`.
    for (int letter; (letter = std::fgetc(program)) != EOF;) output += char(letter);
    // Waits for the child to end. A measurement that threw there returned `EXIT_FAILURE`, and so
    // stops the whole table here.
    if (pclose(program) != 0) throw std::runtime_error(name + " could not be measured");
    return parseJson(output);
}

void printRow(const Json::Value& row) {
    fmt::print("{:<20}", row["name"].asString());
    for (const auto& column : kColumns) fmt::print("{:>12.1f}", row[column].asDouble());
    fmt::print("\n");
    // A screen takes a while, so each row is pushed out at once even when the output goes to a
    // file or a pipe.
    std::fflush(stdout);
}

void printLine(const Json::Value& report) {
    fmt::print("{}\n", toLine(report));
}

void measureScreens(std::vector<std::string> names, bool asJson) {
    if (names.empty()) {
        for (const auto& [name, tour] : allTours()) names.push_back(name);
    }
    Json::Value report;
    report["floor_ms"] = measureApart(kFloor);
    if (!asJson) {
        fmt::print("floor: {:.1f} ms\n", report["floor_ms"].asDouble());
        fmt::print("{:<20}{:>12}\n", "screen", fmt::join(kColumns, ""));
    }
    for (const std::string& name : names) {
        const Json::Value row = measureApart(name);
        report["screens"].append(row);
        if (!asJson) printRow(row);
    }
    // The JSON comes out once, after the last screen, so that the output is a single object.
    if (asJson) printLine(report);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> names;
    std::string alone;
    bool asJson = false;
    bool start = false;
    bool idle = false;
    int plays = 0;
    CLI::App commandLine(
        "Draws every menu and game while it is played, and prints what that costs");
    commandLine.add_option("NAME", names, "The screens to measure")
        ->check(CLI::IsMember(allTours()));
    commandLine.add_flag("--json", asJson, "Print one JSON object");
    commandLine.add_option("--alone", alone, "Measure one screen in this process, for a profiler");
    commandLine.add_option("--growth", plays, "Measure the growth of memory over this many plays");
    commandLine.add_flag("--start", start, "Measure the real program's way to the title");
    commandLine.add_flag("--idle", idle, "Measure the share of a core that a still screen takes");
    CLI11_PARSE(commandLine, argc, argv);

    try {
        // The first mode that fits wins: `--alone` goes before `--growth`, and that before
        // `--start` and `--idle`. A growth of 0 plays counts as not asked for.
        if (!alone.empty()) {
            printLine(measureHere(alone));
        } else if (plays > 0) {
            printLine(measureGrowth(plays));
        } else if (start) {
            printLine(measureStart());
        } else if (idle) {
            printLine(measureIdle());
        } else {
            measureScreens(names, asJson);
        }
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return EXIT_FAILURE;
    }
}
