#include "rig/drive/Commands.h"

#include <sstream>

#include "engine/Store.h"
#include "rig/Rig.h"

namespace {

class Arguments {
public:
    explicit Arguments(const std::string& line) : words_(line) {}

    template <class T>
    T next() {
        T value{};
        if (!(words_ >> value)) throw std::invalid_argument("an argument is missing or malformed");
        return value;
    }

    Vec2 point() { return {next<float>(), next<float>()}; }

    std::string rest() {
        std::string text;
        std::getline(words_ >> std::ws, text);
        return text;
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

void printTree(Rig& rig, Arguments&) {
    Json::Value entry;
    entry["nodes"] = Json::arrayValue;
    for (const Node* node : visibleNodes()) entry["nodes"].append(describe(*node));
    rig.journal().add("tree", std::move(entry));
}

void printKeys(Rig& rig, Arguments&) {
    Json::Value entry;
    entry["values"] = Json::objectValue;
    for (const auto& [key, value] : store::all()) {
        entry["values"][key] =
            std::visit([](const auto& plain) { return Json::Value(plain); }, value);
    }
    rig.journal().add("keys", std::move(entry));
}

void printLevels(Rig& rig, Arguments&) {
    for (const auto& [name, levels] : playableLevels()) {
        Json::Value entry;
        entry["game"] = name;
        entry["levels"] = Json::arrayValue;
        for (const PlayableLevel& level : levels) {
            Json::Value& row = entry["levels"].append({});
            row["level"] = level.level;
            row["parameter"] = level.parameter;
        }
        rig.journal().add("levels", std::move(entry));
    }
}

void drag(Rig& rig, Arguments& args) {
    const Vec2 from = args.point();
    rig.drag(from, args.point());
}

template <void (Rig::*step)(int, Vec2)>
void fingerTo(Rig& rig, Arguments& args) {
    const int finger = args.next<int>();
    (rig.*step)(finger, args.point());
}

void start(Rig& rig, Arguments& args) {
    const auto name = args.next<std::string>();
    const int level = args.next<int>();
    rig.launch(name, level, args.rest());
    if (!playableLevels().contains(name)) throw std::invalid_argument("there is no such game");
}

void play(Rig& rig, Arguments& args) {
    const std::string manner = args.rest();
    if (!manner.empty() && manner != "wrong") throw std::invalid_argument("unknown manner of play");
    rig.play(manner.empty() ? Manner::Right : Manner::ErrFirst);
}

void shoot(Rig& rig, Arguments& args) {
    if (!rig.shot(args.rest())) throw std::runtime_error("the picture cannot be written");
}

const std::map<std::string, void (*)(Rig&, Arguments&)> kCommands = {
    {"wait", [](Rig& rig, Arguments& args) { rig.wait(args.next<Seconds>()); }},
    {"tap", [](Rig& rig, Arguments& args) { rig.tap(args.point()); }},
    {"drag", drag},
    {"back", [](Rig& rig, Arguments&) { rig.back(); }},
    {"type", [](Rig& rig, Arguments& args) { rig.type(args.rest()); }},
    {"down", fingerTo<&Rig::down>},
    {"move", fingerTo<&Rig::move>},
    {"up", [](Rig& rig, Arguments& args) { rig.up(args.next<int>()); }},
    {"cancel", [](Rig& rig, Arguments& args) { rig.cancel(args.next<int>()); }},
    {"background", [](Rig& rig, Arguments&) { rig.background(); }},
    {"foreground", [](Rig& rig, Arguments&) { rig.foreground(); }},
    {"start", start},
    {"play", play},
    {"monkey", [](Rig& rig, Arguments& args) { rig.monkey(args.next<Seconds>()); }},
    {"shot", shoot},
    {"tree", printTree},
    {"keys", printKeys},
    {"levels", printLevels},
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
