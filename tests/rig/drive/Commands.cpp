#include "rig/drive/Commands.h"

#include <functional>
#include <optional>
#include <sstream>

#include "core/Curriculum.h"
#include "core/GameCatalog.h"
#include "engine/Store.h"
#include "rig/Rig.h"

namespace {

constexpr Seconds kLongestWait = 1e6;

// The words of one line. A command takes its last argument through `last`, `rest` or `end`, so that
// it does nothing when the line has more.
class Arguments {
public:
    explicit Arguments(const std::string& line) : words_(line) {}

    template <class T>
    T next() {
        std::string word;
        words_ >> word;
        std::istringstream text(word);
        T value{};
        if (!(text >> value) || !text.eof()) {
            throw std::invalid_argument("an argument is missing or malformed");
        }
        return value;
    }

    template <class T>
    T last() {
        const T value = next<T>();
        end();
        return value;
    }

    Vec2 point() { return {next<float>(), next<float>()}; }
    Vec2 lastPoint() { return {next<float>(), last<float>()}; }

    Seconds lastSeconds() {
        const auto time = last<Seconds>();
        if (time < 0 || time > kLongestWait) throw std::invalid_argument("no such length of time");
        return time;
    }

    std::string rest() {
        std::string text;
        std::getline(words_ >> std::ws, text, '\r');
        return text;
    }

    void end() {
        if (!rest().empty()) throw std::invalid_argument("there are too many arguments");
    }

private:
    std::istringstream words_;
};

Json::Value describe(const Node& node) {
    Json::Value entry;
    entry["class"] = className(typeid(node));
    entry["name"] = node.name();
    entry["text"] = textOf(node);
    entry["picture"] = pictureOf(node);
    const Rect box = node.worldBox();
    for (const float value : {box.minX(), box.minY(), box.size.width, box.size.height}) {
        entry["box"].append(value);
    }
    return entry;
}

void printTree(Rig& rig) {
    Json::Value entry;
    entry["nodes"] = Json::arrayValue;
    for (const Node* node : visibleNodes()) entry["nodes"].append(describe(*node));
    rig.journal().add("tree", std::move(entry));
}

void printKeys(Rig& rig) {
    Json::Value entry;
    entry["values"] = Json::objectValue;
    for (const auto& [key, value] : store::all()) {
        entry["values"][key] =
            std::visit([](const auto& plain) { return Json::Value(plain); }, value);
    }
    rig.journal().add("keys", std::move(entry));
}

Json::Value levelList(const std::vector<GameLevel>& levels) {
    Json::Value list = Json::arrayValue;
    for (const GameLevel& level : levels) {
        Json::Value& row = list.append({});
        row["level"] = level.level;
        row["parameter"] = level.parameter;
    }
    return list;
}

// What the level chooser offers, and what the players play where that differs, such as the books
// and sets of the comprehension quiz. A name that only a player knows shows its plays.
void printLevels(Rig& rig) {
    std::map<std::string, std::vector<PlayableLevel>> played = playableLevels();
    std::map<std::string, std::vector<GameLevel>> offered;
    for (const auto& [name, game] : GameCatalog::shared().entries()) {
        offered[name] = GameCatalog::shared().levelsOf(name);
    }
    for (const auto& [name, levels] : played) offered.try_emplace(name, levels);
    for (const auto& [name, levels] : offered) {
        Json::Value entry;
        entry["game"] = name;
        entry["levels"] = levelList(levels);
        if (played.contains(name) && played[name] != levels) {
            entry["played"] = levelList(played[name]);
        }
        rig.journal().add("levels", std::move(entry));
    }
}

template <auto command>
void bare(Rig& rig, Arguments& args) {
    args.end();
    std::invoke(command, rig);
}

void drag(Rig& rig, Arguments& args) {
    const Vec2 from = args.point();
    rig.drag(from, args.lastPoint());
}

template <void (Rig::*step)(int, Vec2)>
void fingerTo(Rig& rig, Arguments& args) {
    const int finger = args.next<int>();
    (rig.*step)(finger, args.lastPoint());
}

// The level that the level chooser offers as this text, if it offers one: "start NAME 0 TEXT" or,
// for a text that is a number, "start NAME TEXT". The books have a chooser of their own, and the
// curriculum gives them their text.
std::optional<std::string> chosenLevel(const std::string& name, int level,
                                       const std::string& parameter) {
    if (name == playnames::kBook || name == playnames::kBookWithQuiz) return std::nullopt;
    const std::string text = level != 0 ? std::to_string(level) : parameter;
    if ((level != 0 && !parameter.empty()) || text.empty()) return std::nullopt;
    const std::vector<GameLevel> offered = GameCatalog::shared().levelsOf(name);
    if (std::ranges::count(offered, GameLevel{.parameter = text}) == 0) return std::nullopt;
    return text;
}

// Where the level chooser offers the level as a text, the play starts as a tap on it there starts
// it; otherwise as a curriculum entry starts it, which gives a text only to books, videos and
// quizzes. A game that takes only texts is not started with another.
void start(Rig& rig, Arguments& args) {
    const auto name = args.next<std::string>();
    const int level = args.next<int>();
    const std::string parameter = args.rest();
    const GameEntry* entry = GameCatalog::shared().find(name);
    const std::optional<std::string> chosen = chosenLevel(name, level, parameter);
    if (!chosen && entry && entry->info && level == 0) {
        throw std::invalid_argument(
            fmt::format("{} offers no level \"{}\"; \"levels\" lists the texts that it takes", name,
                        parameter));
    }
    rig.leavePlay();
    if (chosen) {
        rig.launchChosen(name, *chosen);
    } else {
        rig.launch(name, level, parameter);
    }
    if (!playableLevels().contains(name)) throw std::invalid_argument("there is no such game");
}

void play(Rig& rig, Arguments& args) {
    const std::string manner = args.rest();
    if (manner == "to popup") {
        // Stops as the closing popup comes up, so that a shot can show it.
        rig.playUntil([] { return findClass("CompletePopup") != nullptr; });
        return;
    }
    if (!manner.empty() && manner != "wrong") throw std::invalid_argument("unknown manner of play");
    rig.play(manner.empty() ? Manner::Right : Manner::ErrFirst);
}

// What the child does at the next resume that no earlier line has taken.
void child(Rig& rig, Arguments& args) {
    const auto manner = args.next<std::string>();
    if (manner == "silent") {
        args.end();
        rig.host().child.push_back(ChildTurn::silence());
    } else if (manner == "reads") {
        const auto seconds = args.next<double>();
        const int score = args.last<int>();
        if (seconds <= 0 || seconds > kLongestWait || score < 0 || score > 100) {
            throw std::invalid_argument("no such reading");
        }
        rig.host().child.push_back(ChildTurn::reading(seconds, score));
    } else {
        throw std::invalid_argument("the child reads or stays silent");
    }
}

void shoot(Rig& rig, Arguments& args) {
    if (!rig.shot(args.rest())) throw std::runtime_error("the picture cannot be written");
}

const std::map<std::string, void (*)(Rig&, Arguments&)> kCommands = {
    {"wait", [](Rig& rig, Arguments& args) { rig.wait(args.lastSeconds()); }},
    {"tap", [](Rig& rig, Arguments& args) { rig.tap(args.lastPoint()); }},
    {"drag", drag},
    {"back", bare<&Rig::back>},
    {"type", [](Rig& rig, Arguments& args) { rig.type(args.rest()); }},
    {"down", fingerTo<&Rig::down>},
    {"move", fingerTo<&Rig::move>},
    {"up", [](Rig& rig, Arguments& args) { rig.up(args.last<int>()); }},
    {"cancel", [](Rig& rig, Arguments& args) { rig.cancel(args.last<int>()); }},
    {"background", bare<&Rig::background>},
    {"foreground", bare<&Rig::foreground>},
    {"start", start},
    {"play", play},
    {"monkey", [](Rig& rig, Arguments& args) { rig.monkey(args.lastSeconds()); }},
    {"child", child},
    {"shot", shoot},
    {"tree", bare<printTree>},
    {"keys", bare<printKeys>},
    {"levels", bare<printLevels>},
};

}  // namespace

void runCommand(Rig& rig, const std::string& line) {
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') return;

    Arguments args(line);
    const auto command = kCommands.find(args.next<std::string>());
    if (command == kCommands.end()) throw std::invalid_argument("unknown command");
    command->second(rig, args);
}
