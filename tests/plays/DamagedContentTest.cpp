// Plays each game and walks the menus once to see which files they use, and then again and again,
// each time with one of those files damaged.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "engine/Files.h"
#include "engine/Stage.h"
#include "engine/Store.h"
#include "engine/Window.h"
#include "plays/Damage.h"
#include "plays/Effort.h"
#include "plays/Referee.h"
#include "plays/Subject.h"

namespace {

using testing::IsEmpty;

// In each round, for each extension among the files used.
constexpr int kTrialsOfText = 4;
constexpr int kTrialsOfMedia = 1;

constexpr int kDrawnOneTrialIn = 6;
constexpr Seconds kDrawingInterval = 20;
constexpr int kWindowWidth = 256;
constexpr int kWindowHeight = 180;
constexpr int kCoins = 7;
constexpr unsigned kHangAfterRealSeconds = 120;

struct Trial {
    std::string file;  // within the pack
    const Damage* damage;
};

std::string bytesOf(const std::string& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(buildpaths::contentDir() + '/' + file, std::ios::binary).rdbuf();
    return bytes.str();
}

bool isNamedIn(const std::vector<std::string>& complaints, const std::string& file) {
    const std::string name = std::filesystem::path(file).stem();
    return std::ranges::any_of(complaints, [&](const std::string& line) {
        return strcasestr(line.c_str(), name.c_str()) != nullptr;
    });
}

// The first line, counted from 1, in which the two texts differ.
int firstChangedLine(const std::string& before, const std::string& after) {
    const auto [at, _] = std::ranges::mismatch(before, after);
    return 1 + int(std::count(before.begin(), at, '\n'));
}

// A complaint such as "Games/Counting/Levels.tsv:12: too few cells" that names the file and the
// line, or one after it: a table read as a stream of tokens takes the next line's cells for those
// that the cut row lacks, and stumbles further on.
bool isLineNamedIn(const std::vector<std::string>& complaints, const std::string& file, int line) {
    const std::string name = std::filesystem::path(file).filename().string() + ':';
    return std::ranges::any_of(complaints, [&](const std::string& complaint) {
        const char* at = strcasestr(complaint.c_str(), name.c_str());
        if (!at) return false;
        char* end = nullptr;
        const long named = std::strtol(at + name.size(), &end, 10);
        return end != at + name.size() && *end == ':' && named >= line;
    });
}

bool hasMissedAFile(Rig& rig) {
    return std::ranges::any_of(rig.journal().ofKind("missing"), [](const Json::Value& entry) {
        return !entry["optional"].asBool();
    });
}

// A lesson asks only to be watched, and a book may come without a quiz.
bool mayBeSkipped(const std::string& file) {
    return file.ends_with(".mp4") || file.ends_with("/compquiz.txt");
}

class DamagedContent : public testing::TestWithParam<std::string> {
protected:
    void runRound() {
        seed_ = random_();
        subject_ = subjectNamed(GetParam(), seed_);
        for (const auto& [extension, files] : observe()) {
            for (const Trial& trial : draw(extension, files)) run(trial);
        }
    }

    void TearDown() override { fmt::print("{} trials\n", trials_); }

private:
    RigOptions options() const {
        return {.width = kWindowWidth, .height = kWindowHeight, .seed = seed_};
    }

    // The files that are used when all is well, by extension.
    std::map<std::string, std::set<std::string>> observe() {
        std::map<std::string, std::set<std::string>> used;
        std::mutex lock;
        const auto watch = [&] {
            files::setUseObserver([&, root = files::root()](const std::string& path) {
                const std::lock_guard guard(lock);
                used[std::filesystem::path(path).extension()].insert(path.substr(root.size()));
            });
        };
        RigOptions whole = options();
        whole.beforeLaunch = watch;
        Rig rig(whole);
        rig.waitForTitle();
        subject_->choose();
        if (!subject_->includesStartUp()) used.clear();
        EXPECT_EQ(subject_->goThrough(rig), Outcome::Finished);
        progress_ = store::all();
        return used;
    }

    // Each file and each damage has its turn.
    std::vector<Trial> draw(const std::string& extension, const std::set<std::string>& files) {
        const bool areText = isText(bytesOf(*files.begin()));
        std::vector<std::string> queue(files.begin(), files.end());
        std::ranges::shuffle(queue, random_);

        std::size_t& turn = turns_.try_emplace(extension, random_()).first->second;
        std::vector<Trial> trials;
        for (int i = 0; i < (areText ? kTrialsOfText : kTrialsOfMedia); ++i) {
            const auto leastTried = std::ranges::min_element(
                queue, {}, [this](const std::string& file) { return timesTried_[file]; });
            ++timesTried_[*leastTried];
            // Each file is damaged as its own kind, so that a durations sheet among level tables
            // meets a malformed length.
            const auto damages = damagesOf(bytesOf(*leastTried));
            trials.push_back({*leastTried, &damages[turn++ % damages.size()]});
        }
        return trials;
    }

    RigOptions optionsFor(const Trial& trial) {
        RigOptions damaged = options();
        damaged.toleratesMissingFiles = true;
        if (const auto bytes = trial.damage->apply(bytesOf(trial.file), random_)) {
            damaged.files[trial.file] = *bytes;
        } else {
            damaged.hidden.push_back(trial.file);
        }
        damaged.beforeLaunch = [this] { restoreProgress(); };
        return damaged;
    }

    void restoreProgress() const {
        host().updateStars(kCoins);
        for (const auto& [key, value] : progress_) {
            if (const bool* flag = std::get_if<bool>(&value)) store::setBool(key, *flag);
        }
    }

    void run(const Trial& trial) {
        const std::string name =
            fmt::format("trial {}: {} is {}", ++trials_, trial.file, trial.damage->name);
        const RigOptions damaged = optionsFor(trial);
        const bool isDrawn = random_() % kDrawnOneTrialIn == 0;
        if (!isChosenTrial(trials_)) return;

        SCOPED_TRACE(name);
        fmt::print(stderr, "{}\n", name);  // for when it crashes
        alarm(kHangAfterRealSeconds);
        EXPECT_NO_THROW(judge(trial, damaged, isDrawn));
        alarm(0);
        EXPECT_EQ(Object::liveCount(), 0) << "nodes were leaked";
    }

    // The store, but for what a play saves with each answer.
    store::Values lastingProgress() const {
        store::Values values = store::all();
        std::erase_if(values,
                      [this](const auto& entry) { return subject_->savesAsItGoes(entry.first); });
        return values;
    }

    void judge(const Trial& trial, const RigOptions& damaged, bool isDrawn) {
        Referee referee;
        Rig rig(referee.watch(damaged));
        if (isDrawn) drawNowAndThen(rig);
        rig.waitForTitle();
        const store::Values stored = lastingProgress();
        const Outcome outcome = subject_->goThrough(rig);
        if (isDrawn) rig.screenshot();
        rig.backOut();

        if (outcome == Outcome::WonUntouched) {
            EXPECT_TRUE(mayBeSkipped(trial.file)) << "it was won without being played";
        } else if (outcome != Outcome::Finished) {
            EXPECT_EQ(referee.completions(), 0);
            EXPECT_TRUE(subject_->includesStartUp() || lastingProgress() == stored);
        }
        // A damage that found nothing to change in this file leaves it as it was.
        const auto damagedBytes = damaged.files.find(trial.file);
        const bool isChanged =
            damagedBytes == damaged.files.end() || damagedBytes->second != bytesOf(trial.file);
        if (outcome != Outcome::Finished || (trial.damage->isUnmistakable && isChanged)) {
            // A spoiled table may instead lead to a file that is not there.
            const bool namesALostFile = isText(bytesOf(trial.file)) && hasMissedAFile(rig);
            EXPECT_TRUE(namesALostFile || isNamedIn(rig.complaints(), trial.file))
                << "no line names the file";
        }
        if (trial.damage->spoilsOneLine && damagedBytes != damaged.files.end() && isChanged) {
            const int line = firstChangedLine(bytesOf(trial.file), damagedBytes->second);
            EXPECT_TRUE(isLineNamedIn(rig.complaints(), trial.file, line))
                << "no complaint names the row " << line << " that was cut";
        }
        expectProgressUntouched();
    }

    static void drawNowAndThen(Rig& rig) {
        rig.setStepper([&rig, next = 0.0]() mutable {
            stage().step();
            if (rig.now() < next) return;
            rig.screenshot();
            next += kDrawingInterval;
        });
    }

    void expectProgressUntouched() const {
        EXPECT_EQ(host().getStars(), kCoins);
        for (const auto& [key, value] : progress_) {
            if (const bool* flag = std::get_if<bool>(&value)) {
                EXPECT_EQ(store::getBool(key, !*flag), *flag) << key;
            }
        }
    }

    std::mt19937 random_{chosenSeed()};
    std::uint32_t seed_ = 0;
    std::unique_ptr<Subject> subject_;
    store::Values progress_;
    std::map<std::string, int> timesTried_;
    std::map<std::string, std::size_t> turns_;  // by extension
    int trials_ = 0;
};

TEST_P(DamagedContent, IsReportedAndHarmsNothing) {
    for (int round = 0; round < effort(); ++round) runRound();
}

TEST(ErrorScreen, CanBeLeftByTouchEvenWithoutThePicturesOfItsButton) {
    Rig rig({.hidden = {"Common/Controls/back_arrow_inactive.png",
                        "Common/Controls/back_arrow_active.png"}});
    rig.start("Counting", /*level=*/999);
    ASSERT_TRUE(rig.showsErrorScreen());
    const Node* button = findNamed("back");
    ASSERT_TRUE(button && button->width() > 0);
    rig.tap(button->worldBox().at({0.3f, 0.3f}));
    EXPECT_EQ(stage().depth(), 1);
}

INSTANTIATE_TEST_SUITE_P(Pack, DamagedContent, testing::ValuesIn(subjectNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
