/*
 * Builds node trees and timelines from JSON node files. A file is parsed once into specs that hold
 * no live nodes, and the result is kept under the file's full path and shared by both loaders.
 * Each tree is then made afresh from its spec, while timelines and their running actions share one
 * constant set of tracks. Damage of any sort is thrown as DamagedFile from deep in the readers and
 * caught in one place, where the whole file becomes null. Playing looks the nodes up by name at
 * each update, so an action keeps no pointers into a tree.
 */
#include "engine/NodeFile.h"

#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "base/Singleton.h"
#include "engine/Actions.h"
#include "engine/Files.h"
#include "engine/KeyTrack.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"

namespace {

enum class Kind { Plain, Sprite, Label };

// One node as the file describes it. What is not given stays as a new node of its kind has it.
struct NodeSpec {
    Kind kind = Kind::Plain;
    std::string name;
    std::optional<Vec2> at, anchor, scale;
    std::optional<Size> size;
    std::optional<float> rotation;
    std::optional<int> opacity, z, tag;
    std::optional<bool> visible, cascadeOpacity, cascadeColor;
    std::optional<Color> color;
    std::string picture;
    std::string text;
    TextStyle style;
    std::vector<NodeSpec> children;
};

}  // namespace

// Constant once read: the cache, the timelines and the running steps share it through shared_ptr,
// so an action may outlive the Timeline that made it.
struct Timeline::Data {
    int length = 0;
    // `std::less<>` lets a string_view be looked up without making a string of it.
    std::map<std::string, FrameRange, std::less<>> ranges;
    // Each track names its node by the names on the way from the root; none is the root itself.
    std::vector<std::pair<std::vector<std::string>, PropertyTracks>> tracks;
};

namespace {

// Both halves are read together, so damage in the timeline also leaves the file without nodes.
struct NodeFileData {
    NodeSpec root;
    std::shared_ptr<const Timeline::Data> timeline;
};

// A parsed file is kept for as long as the process runs: a few hundred bytes each.
class NodeFiles {
public:
    std::shared_ptr<const NodeFileData> get(std::string_view path);

private:
    // A null value stands for a file that was found but is damaged; keeping it stops the file from
    // being parsed and reported again.
    std::unordered_map<std::string, std::shared_ptr<const NodeFileData>> byFullPath_;
};

// An absent member and an explicit null both give nullopt. `node` must be an object, which
// readNode checks first. The converter gets the member's full name for its message, such as `the
// root "tank".at`.
template <class Value>
std::optional<Value> optional(const Json::Value& node, const char* member, const std::string& where,
                              Value (*convert)(const Json::Value&, const std::string&)) {
    const Json::Value& value = node[member];
    if (value.isNull()) return std::nullopt;
    return convert(value, where + "." + member);
}

// Strict: 1 or "true" in the file counts as damage.
bool flag(const Json::Value& value, const std::string& where) {
    if (!value.isBool()) throw DamagedFile(where + " is not true or false");
    return value.asBool();
}

Size size(const Json::Value& value, const std::string& where) {
    const Vec2 pair = keyfile::pair(value, where);
    return {pair.x, pair.y};
}

// An unknown kind refuses the whole file instead of dropping one node.
Kind kindOf(const Json::Value& node, const std::string& where) {
    const Json::Value& kind = node["kind"];
    if (kind.isNull()) return Kind::Plain;
    const std::string name = keyfile::text(kind, where + ".kind");
    if (name == "node") return Kind::Plain;
    if (name == "sprite") return Kind::Sprite;
    if (name == "label") return Kind::Label;
    throw DamagedFile(where + " is of an unknown kind: " + name);
}

// Calls itself for the children, so one bad value at any depth ends the reading of the whole tree.
NodeSpec readNode(const Json::Value& node, const std::string& where) {
    if (!node.isObject()) throw DamagedFile(where + " is not an object");
    NodeSpec spec;
    spec.kind = kindOf(node, where);
    if (node.isMember("name")) spec.name = keyfile::text(node["name"], where + ".name");
    // Names add up on the way down: a child "text" of the root "tank" is reported as `the root
    // "tank" "text"`. A node without a name goes by its parent's description.
    const std::string here = spec.name.empty() ? where : where + " \"" + spec.name + "\"";
    spec.at = optional(node, "at", here, keyfile::pair);
    spec.anchor = optional(node, "anchor", here, keyfile::pair);
    spec.scale = optional(node, "scale", here, keyfile::scale);
    spec.size = optional(node, "size", here, size);
    spec.rotation = optional(node, "rotation", here, keyfile::number);
    spec.opacity = optional(node, "opacity", here, keyfile::whole);
    spec.z = optional(node, "z", here, keyfile::whole);
    spec.tag = optional(node, "tag", here, keyfile::whole);
    spec.visible = optional(node, "visible", here, flag);
    spec.cascadeOpacity = optional(node, "cascadeOpacity", here, flag);
    spec.cascadeColor = optional(node, "cascadeColor", here, flag);
    spec.color = optional(node, "color", here, keyfile::color);
    if (spec.kind == Kind::Sprite && node.isMember("picture"))
        spec.picture = keyfile::text(node["picture"], here + ".picture");
    // These members are ignored on other kinds. Those that the file leaves out keep the defaults
    // of TextStyle.
    if (spec.kind == Kind::Label) {
        if (node.isMember("text")) spec.text = keyfile::text(node["text"], here + ".text");
        if (node.isMember("font")) spec.style.font = keyfile::text(node["font"], here + ".font");
        if (const auto fontSize = optional(node, "fontSize", here, keyfile::number))
            spec.style.size = *fontSize;
        if (const auto textColor = optional(node, "textColor", here, keyfile::color))
            spec.style.color = *textColor;
        if (const auto box = optional(node, "box", here, size)) spec.style.box = *box;
    }
    // Null passes as no children. An object has to be refused here, since the loop below would
    // walk its values as if they were a list.
    const Json::Value& children = node["children"];
    if (!children.isNull() && !children.isArray())
        throw DamagedFile(here + ".children is not a list");
    for (const Json::Value& child : children) spec.children.push_back(readNode(child, here));
    return spec;
}

// The order matters: tracks come first because they give the default length, and ranges last
// because they are checked against the length. A file without a timeline gives empty data, not
// null.
std::shared_ptr<const Timeline::Data> readTimeline(const Json::Value& file) {
    auto timeline = std::make_shared<Timeline::Data>();
    const Json::Value& read = keyfile::object(file, "timeline", "the file");
    if (read.isNull()) return timeline;

    const Json::Value& tracks = keyfile::object(read, "tracks", "timeline");
    float lastKey = 0;
    for (const std::string& path : tracks.getMemberNames()) {
        std::vector<std::string> names;
        // Splits at slashes: "tank/fish" becomes {"tank", "fish"}, and an empty path gives no
        // names, which means the root. A slash at the end adds nothing, but a doubled one leaves
        // an empty name between.
        for (std::string_view rest = path; !rest.empty();) {
            const auto slash = rest.find('/');
            names.emplace_back(rest.substr(0, slash));
            rest = slash == rest.npos ? std::string_view() : rest.substr(slash + 1);
        }
        PropertyTracks track = PropertyTracks::read(tracks[path], "track \"" + path + "\"");
        lastKey = std::max(lastKey, track.lastFrame());
        timeline->tracks.emplace_back(std::move(names), std::move(track));
    }
    // A length in the file wins even when keys lie beyond it. Otherwise the last key is rounded
    // up, so a key at 47.5 gives 48.
    timeline->length = read.isMember("length") ? keyfile::whole(read["length"], "timeline.length")
                                               : int(std::ceil(lastKey));
    // Timeline::play clamps between 0 and the length, which needs a length that is not negative.
    if (timeline->length < 0) throw DamagedFile("timeline.length is below 0");

    const Json::Value& ranges = keyfile::object(read, "ranges", "timeline");
    for (const std::string& name : ranges.getMemberNames()) {
        const std::string where = "range \"" + name + "\"";
        const Vec2 frames = keyfile::pair(ranges[name], where);
        // The casts drop fractions, and comparing back finds them: 10.5 becomes 10 and is refused.
        // With a length of 48, 10 to 48 passes, as does 10 to 10, while 10 to 49 does not.
        const FrameRange range{int(frames.x), int(frames.y)};
        if (range.start != frames.x || range.end != frames.y || range.start < 0 ||
            range.end < range.start || range.end > timeline->length)
            throw DamagedFile(where + " is not whole frames within the timeline");
        timeline->ranges.emplace(name, range);
    }
    return timeline;
}

// Keyed by the full path, so different paths that lead to the same file share one entry. The map
// has no lock, so calls must not overlap between threads.
std::shared_ptr<const NodeFileData> NodeFiles::get(std::string_view path) {
    const std::string fullPath = files::find(path);
    // A missing file is not remembered: the next call searches, and reports, again.
    if (fullPath.empty()) {
        files::reportMissing(path);
        return nullptr;
    }
    if (const auto known = byFullPath_.find(fullPath); known != byFullPath_.end())
        return known->second;

    std::shared_ptr<NodeFileData> data;
    try {
        const Json::Value file = keyfile::parse(files::read(path));
        data = std::make_shared<NodeFileData>();
        data->root = readNode(file, "the root");
        // Set after reading, so a root marked as a sprite or label still becomes a plain node,
        // while an unknown kind there still counts as damage.
        data->root.kind = Kind::Plain;
        data->timeline = readTimeline(file);
    } catch (const DamagedFile& damage) {
        files::reportMissing(path, damage.what());
        // The data may be half filled when a reader throws, so it is dropped before it can be
        // kept.
        data = nullptr;
    }
    return byFullPath_[fullPath] = data;
}

// Makes the node and, through itself, its whole subtree. Setters run just for what the file gives.
Ref<Node> make(const NodeSpec& spec) {
    Ref<Node> node;
    switch (spec.kind) {
        case Kind::Plain:
            node = create<Node>();
            break;
        case Kind::Label:
            node = Label::create(spec.text, spec.style);
            break;
        case Kind::Sprite:
            // A missing picture is reported, and leaves an empty sprite of the file's size.
            if (!spec.picture.empty()) node = Sprite::create(spec.picture);
            if (!node) node = create<Sprite>();
            break;
    }
    node->setName(spec.name);
    if (spec.anchor) node->setAnchor(*spec.anchor);
    // Comes after the picture or text has been set up, so that the file's size has the last word.
    if (spec.size) node->setContentSize(*spec.size);
    if (spec.at) node->setPosition(*spec.at);
    if (spec.scale) node->setScale(spec.scale->x, spec.scale->y);
    if (spec.rotation) node->setRotation(*spec.rotation);
    if (spec.opacity) node->setOpacity(*spec.opacity);
    if (spec.visible) node->setVisible(*spec.visible);
    if (spec.color) node->setColor(*spec.color);
    if (spec.tag) node->setTag(*spec.tag);
    if (spec.cascadeOpacity) node->setCascadeOpacity(*spec.cascadeOpacity);
    if (spec.cascadeColor) node->setCascadeColor(*spec.cascadeColor);
    // A child's z goes to `add` as the optional itself, so a missing one stays missing. The z of
    // the tree's root is not applied, since its place among siblings is up to the caller.
    for (const NodeSpec& child : spec.children) node->add(make(child), {.z = child.z});
    return node;
}

// Goes down one name at a time and gives up at the first that is missing; no names at all give the
// root.
Node* find(Node& root, const std::vector<std::string>& names) {
    Node* node = &root;
    for (const std::string& name : names)
        if (!(node = node->child(name))) return nullptr;
    return node;
}

// Holds no tree of its own, so the same step can serve several roots.
class TimelineStep : public TimedStep<TimelineStep> {
public:
    TimelineStep(std::shared_ptr<const Timeline::Data> data,
                 std::shared_ptr<const std::vector<Ref<Texture>>> pictures, FrameRange frames)
        : TimedStep(Seconds(frames.end - frames.start) / kKeyFramesPerSecond),
          data_(std::move(data)),
          pictures_(std::move(pictures)),
          frames_(frames) {}

protected:
    // Turns the share of time into a frame: for frames 30 to 90, a `t` of 0.5 gives frame 60.
    // Nodes are searched for anew each time, which is why one that has been removed is simply
    // skipped.
    void update(Node& root, float t) override {
        const float frame = float(frames_.start) + t * float(frames_.end - frames_.start);
        for (const auto& [names, tracks] : data_->tracks)
            if (Node* node = find(root, names)) tracks.apply(*node, frame);
    }

private:
    std::shared_ptr<const Timeline::Data> data_;
    // Not read here; holding the references keeps the textures alive as long as the step.
    std::shared_ptr<const std::vector<Ref<Texture>>> pictures_;  // loaded before they are due
    FrameRange frames_;
};

}  // namespace

Ref<Node> loadNodeFile(std::string_view path) {
    const auto data = singleton<NodeFiles>().get(path);
    return data ? make(data->root) : nullptr;
}

Seconds FrameRange::seconds() const {
    return Seconds(end - start) / kKeyFramesPerSecond;
}

Timeline::Timeline(std::shared_ptr<const Data> data) : data_(std::move(data)) {}

Timeline::~Timeline() = default;

Ref<Timeline> Timeline::load(std::string_view path) {
    const auto data = singleton<NodeFiles>().get(path);
    return data ? create<Timeline>(data->timeline) : nullptr;
}

// Without data, as in a Timeline made by its default constructor, the length is 0.
int Timeline::length() const {
    return data_ ? data_->length : 0;
}

Seconds Timeline::duration() const {
    return Seconds(length()) / kKeyFramesPerSecond;
}

bool Timeline::hasRange(std::string_view name) const {
    return data_ && data_->ranges.contains(name);
}

FrameRange Timeline::range(std::string_view name) const {
    if (!data_) return {};
    const auto found = data_->ranges.find(name);
    return found == data_->ranges.end() ? FrameRange() : found->second;
}

// A start outside the timeline is pulled in: with a length of 48, -5 plays from 0, and 500 gives
// the empty stretch 48 to 48.
Action Timeline::play(int startFrame, Looping looping) const {
    return playing({std::clamp(startFrame, 0, length()), length()}, looping);
}

// An unknown name gives the range 0 to 0, hence an action of no length that does not loop.
Action Timeline::play(std::string_view name, Looping looping) const {
    return playing(range(name), looping);
}

// Loads the pictures when the action is made, not when their frames come up. One that fails to
// load is left out, and the rest still play.
Action Timeline::playing(FrameRange frames, Looping looping) const {
    if (!data_) return {};
    auto pictures = std::make_shared<std::vector<Ref<Texture>>>();
    for (const auto& track : data_->tracks)
        for (const std::string& picture : track.second.pictures())
            if (Ref<Texture> texture = textureCache().load(picture))
                pictures->push_back(std::move(texture));
    const Action once = TimelineStep(data_, std::move(pictures), frames);
    // A stretch without frames takes no time, so repeating it forever would never get anywhere.
    const bool loops = looping == Looping::Forever && frames.end > frames.start;
    return loops ? forever(once) : once;
}
