/*
 * Goes through one game, or the menus, and sums up how it ended as an Outcome. `subjectNamed`
 * builds the subject; for a game `choose` must run before `goThrough`, which starts the level
 * picked there. Both kinds hand their steps to `outcomeOf`, which turns a return value or an
 * exception into the result. The seed alone decides the level, the door and the room, so a run can
 * be repeated.
 */
#include "plays/Subject.h"

#include <algorithm>

#include "base/Random.h"
#include "core/UserManager.h"
#include "engine/Stage.h"
#include "menus/course/Room.h"
#include "menus/day/DailyScene2.h"
#include "menus/gameselect/GameSelectScene.h"
#include "rig/Rig.h"

namespace {

constexpr char kMenus[] = "Menus";
constexpr Seconds kIdleTime = 6;
constexpr Seconds kLongestPlay = 1800;
constexpr Seconds kMenuEntranceTime = 5;

// Players and walks expect a whole pack, and give up in many ways.
Outcome outcomeOf(Rig& rig, const std::function<bool()>& finish) {
    // False and an exception fall through to the same checks below, where a popup counts before an
    // error screen.
    try {
        if (finish()) return Outcome::Finished;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "gave up: {}\n", failure.what());
    }
    // A book that has lost pages ends sooner than its player expects.
    if (findClass("CompletePopup")) return Outcome::Finished;
    return rig.showsErrorScreen() ? Outcome::ErrorScreen : Outcome::Stuck;
}

class Game : public Subject {
public:
    Game(std::string name, std::uint32_t seed) : name_(std::move(name)), seed_(seed) {}

    void choose() override {
        const std::vector<PlayableLevel> levels = playableLevels().at(name_);
        // The seed wraps round the list: seed 7 with 3 levels takes index 1.
        level_ = levels.at(seed_ % levels.size());
    }

    bool includesStartUp() const override { return false; }

    bool savesAsItGoes(const std::string& key) const override {
        const std::string& prefix = Player::all().at(name_).savesAnswersUnder;
        // Every string starts with an empty prefix, so without the first check a game that saves
        // nothing would claim every key.
        return !prefix.empty() && key.starts_with(prefix);
    }

    Outcome goThrough(Rig& rig) override {
        zavedorovu::Random::seed(seed_);  // `choose` may have drawn from it
        rig.start(name_, level_.level, level_.parameter);
        rig.wait(kIdleTime);
        if (!rig.isPlaying() || findClass("CompletePopup")) return Outcome::WonUntouched;
        // `end` is fixed here, once, so the limit runs from after the idle wait.
        const auto isHopeless = [&, end = rig.now() + kLongestPlay] {
            return rig.now() > end || (hasNewScene() && rig.showsErrorScreen());
        };
        return outcomeOf(rig, [&] { return rig.playUntil(isHopeless, Manner::ErrFirst); });
    }

private:
    bool hasNewScene() {
        // Stores the running scene and compares it with the one before, so the error screen is
        // looked for only when the scene has changed since the last call.
        return std::exchange(lastScene_, stage().runningScene()).get() != stage().runningScene();
    }

    std::string name_;
    std::uint32_t seed_;
    PlayableLevel level_;
    Weak<Scene> lastScene_;
};

// By touch from the title to a day's games.
class Menus : public Subject {
public:
    explicit Menus(std::uint32_t seed) : seed_(seed) {}

    bool includesStartUp() const override { return true; }

    Outcome goThrough(Rig& rig) override {
        return outcomeOf(rig, [&] {
            walk(rig);
            return !rig.showsErrorScreen();
        });
    }

private:
    void walk(Rig& rig) const {
        currentUser().setGuideCoopStatus(GuideStatus::Finished);
        currentUser().setGuideDayStatus(GuideStatus::Finished);
        const auto enter = [&](const Node* door) {
            rig.tap(door);
            rig.wait(kMenuEntranceTime);
        };
        rig.wait(kMenuEntranceTime);
        // An odd seed takes math, an even one literacy.
        enter(findPicture(seed_ % 2 ? "main_coop_math" : "main_coop_literacy"));
        enter(&ordinaryRoom()->creature());
        enter(rig.waitFor<DailyScene2>().badge(1));
        rig.waitFor<GameSelectScene>();
    }

    // One whose creature leads to a day board: the fish bowl offers a quiz instead.
    Room* ordinaryRoom() const {
        std::vector<Room*> rooms = findAll<Room>();
        std::erase_if(rooms, [](const Room* room) { return room->level() == kFishBowlLevel; });
        if (rooms.empty()) throw Stuck("there are no rooms");
        // Sorted, so that the seed's pick does not hang on the order in which the rooms are found.
        std::ranges::sort(rooms, {}, &Room::level);
        return rooms[seed_ % rooms.size()];
    }

    std::uint32_t seed_;
};

}  // namespace

std::vector<std::string> subjectNames() {
    std::vector<std::string> names = playerNames();
    names.push_back(kMenus);
    return names;
}

std::unique_ptr<Subject> subjectNamed(const std::string& name, std::uint32_t seed) {
    if (name == kMenus) return std::make_unique<Menus>(seed);
    // Any other name is taken as a game's, and is first looked up in `choose` or `savesAsItGoes`.
    return std::make_unique<Game>(name, seed);
}
