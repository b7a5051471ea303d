// How well the reading game hears: every word and sentence of the pack, read right and read as
// another, by the pack's own voice and by other synthetic voices, each recorded as the game records
// it and scored as the desktop scores it. It prints the share of right readings that pass and of
// wrong ones that pass, for each voice, and fails when more than 5 % of right readings fail or
// more than 2 % of wrong ones pass.
//
//   reading_trial [--pack FOLDER] [--voices pack,espeak,kal16] [--jobs N] [--every N] [--verbose]
//
// "pack" is the pack's own recording where it has one, and otherwise the pack's voice; "espeak" is
// eSpeak NG's English; any other name is a voice of the `flite` program.
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <mutex>
#include <thread>

#include "base/BuildPaths.h"
#include "base/Log.h"
#include "engine/Files.h"
#include "host/desktop/hearing/Scorer.h"
#include "host/desktop/hearing/SoundFiles.h"
#include "host/desktop/hearing/Volume.h"
#include "host/desktop/speech/Synthesis.h"
#include "host/trial/Readings.h"

extern char** environ;

namespace {

using namespace hearing;
using trial::Text;

struct Options {
    std::string pack = buildpaths::contentDir();
    std::vector<std::string> voices = {"pack", "espeak", "kal16"};
    unsigned jobs = 3;
    size_t every = 1;  // takes every n-th text, for a quicker look
    bool verbose = false;
};

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    for (const char c : text + separator) {
        if (c != separator) {
            part += c;
        } else if (!part.empty()) {
            parts.push_back(std::exchange(part, {}));
        }
    }
    return parts;
}

Options optionsFrom(int count, char** arguments) {
    Options options;
    for (int i = 1; i < count; ++i) {
        const std::string argument = arguments[i];
        const auto value = [&] {
            if (i + 1 >= count) throw std::runtime_error(argument + " needs a value");
            return std::string(arguments[++i]);
        };
        if (argument == "--pack") {
            options.pack = value();
        } else if (argument == "--voices") {
            options.voices = split(value(), ',');
        } else if (argument == "--jobs") {
            options.jobs = std::max(1, std::stoi(value()));
        } else if (argument == "--every") {
            options.every = std::max(1, std::stoi(value()));
        } else if (argument == "--verbose") {
            options.verbose = true;
        } else {
            throw std::runtime_error("unknown option " + argument);
        }
    }
    return options;
}

// Runs a program without a shell, and answers whether it ended well.
bool run(const std::vector<std::string>& command) {
    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0)
        return false;
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A temporary file for one reading, removed when it goes.
class ScratchFile {
public:
    explicit ScratchFile(const std::string& suffix) {
        static std::atomic<int> count = 0;
        path = (std::filesystem::temp_directory_path() /
                fmt::format("reading-trial-{}-{}{}", getpid(), count++, suffix))
                   .string();
    }
    ~ScratchFile() { std::filesystem::remove(path); }
    std::string path;
};

std::optional<Sound> synthesised(const std::string& text, const std::string& voice) {
    if (voice == "pack" || voice == "espeak") {
        const std::string language = voice == "pack" ? "en" : "en-us";
        const ScratchFile file(".wav");
        trial::writeWave(file.path, speech::synthesise(text, language),
                         speech::sampleRateOf(language));
        return decodeSound(file.path, kMicrophoneRate).sound;
    }
    const ScratchFile file(".wav");
    if (!run({"flite", "-voice", voice, "-t", text, "-o", file.path})) return std::nullopt;
    return decodeSound(file.path, kMicrophoneRate).sound;
}

// What the microphone would hear of a reading of `text` by `voice`.
std::optional<Sound> reading(const Text& text, const std::string& voice) {
    if (voice == "pack" && !text.recording.empty()) {
        const std::string file = findPlayableSound(text.recording, "");
        if (!file.empty()) return decodeSound(file, kMicrophoneRate).sound;
    }
    return synthesised(text.spoken, voice);
}

struct Tally {
    int right = 0, rightPassed = 0, wrong = 0, wrongPassed = 0;
    std::vector<std::string> faults;
};

struct Trial {
    const Text* asked;
    const Text* read;
    bool isRight;
};

std::vector<Trial> trialsOf(const std::vector<Text>& texts, const trial::Pronouncing& dictionary) {
    std::vector<Trial> trials;
    for (size_t i = 0; i < texts.size(); ++i) {
        trials.push_back({&texts[i], &texts[i], true});
        if (const Text* other = trial::anotherText(texts, i))
            trials.push_back({&texts[i], other, false});
        if (const Text* near = trial::oneSoundAway(texts, i, dictionary)) {
            trials.push_back({&texts[i], near, false});
        }
    }
    return trials;
}

Tally tryVoice(const std::vector<Trial>& trials, const std::string& voice, const Options& options) {
    Tally tally;
    std::mutex lock;
    // The recogniser's set-up is not safe on two threads at once: it sets a log file for the whole
    // process, closing the one before.
    std::vector<std::unique_ptr<Scorer>> scorers;
    for (unsigned i = 0; i < options.jobs; ++i) scorers.push_back(std::make_unique<Scorer>());
    // Each recogniser adapts to what it heard before, so that each takes its share of the readings
    // in a fixed order for the figures to repeat.
    const auto work = [&](Scorer& scorer, size_t first) {
        for (size_t at = first; at < trials.size(); at += scorers.size()) {
            const Trial& trial = trials[at];
            const auto sound = reading(*trial.read, voice);
            if (!sound || sound->samples.empty()) {
                const std::lock_guard guard(lock);
                tally.faults.push_back(fmt::format("no reading of \"{}\"", trial.read->spoken));
                continue;
            }
            const Recording recording =
                trial::recordedAsTheGameDoes(*sound, trial.asked->card, trial.asked->expected);
            const int score = scorer.scoreOf(recording);
            const bool passed = score >= kPassingScore;
            const std::lock_guard guard(lock);
            (trial.isRight ? tally.right : tally.wrong) += 1;
            (trial.isRight ? tally.rightPassed : tally.wrongPassed) += passed;
            if (passed != trial.isRight) {
                tally.faults.push_back(fmt::format(
                    "\"{}\" read for \"{}\" scored {}, heard as \"{}\"", trial.read->spoken,
                    trial.asked->expected, score, fmt::join(scorer.heard(), " ")));
            }
        }
    };
    std::vector<std::thread> workers;
    for (size_t index = 0; index < scorers.size(); ++index)
        workers.emplace_back(work, std::ref(*scorers[index]), index);
    for (auto& worker : workers) worker.join();
    return tally;
}

double percent(int part, int whole) {
    return whole > 0 ? 100.0 * part / whole : 0;
}

}  // namespace

int main(int count, char** arguments) {
    Options options;
    try {
        options = optionsFrom(count, arguments);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 2;
    }
    setLogSink([](LogLevel level, const std::string& message) {
        if (level != LogLevel::Info) fmt::print(stderr, "{}\n", message);
    });
    files::setRoot(options.pack);
    std::vector<Text> texts = trial::textsOfThePack();
    if (options.every > 1) {
        std::vector<Text> some;
        for (size_t i = 0; i < texts.size(); i += options.every) some.push_back(texts[i]);
        texts = std::move(some);
    }
    const trial::Pronouncing dictionary(std::string(kModelFolder) + "/cmudict-en-us.dict");
    const std::vector<Trial> trials = trialsOf(texts, dictionary);
    fmt::print("{} texts, {} readings a voice\n", texts.size(), trials.size());

    bool isGood = true;
    for (const std::string& voice : options.voices) {
        const Tally tally = tryVoice(trials, voice, options);
        const double rightShare = percent(tally.rightPassed, tally.right);
        const double wrongShare = percent(tally.wrongPassed, tally.wrong);
        fmt::print(
            "{:>8}: {} of {} right readings passed ({:.1f} %), {} of {} wrong ones ({:.1f} %)\n",
            voice, tally.rightPassed, tally.right, rightShare, tally.wrongPassed, tally.wrong,
            wrongShare);
        if (options.verbose) {
            for (const std::string& fault : tally.faults) fmt::print("    {}\n", fault);
        }
        isGood &= tally.right > 0 && rightShare >= 95 && wrongShare <= 2;
    }
    return isGood ? 0 : 1;
}
