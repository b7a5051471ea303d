// Key-framed properties, shared by the timelines of node files and the movements of skeletons: a
// value at each key frame, eased on the way to the next. Frames are counted at 60 a second.
//
// In a file a track is a list of keys, `[frame, value]` or `[frame, value, "easing"]`, where the
// easing shapes the way from that key to the next one. docs/formats/nodes.md has the names.
#pragma once

#include <json/value.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/Color.h"
#include "base/Geometry.h"
#include "engine/Easing.h"

class Node;

inline constexpr float kKeyFramesPerSecond = 60;

// What a file that cannot be used says about itself.
class DamagedFile : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Numbers and points glide from key to key; flags, pictures and drawing orders change at their key.
template <class Value>
class KeyTrack {
public:
    struct Key {
        float frame = 0;
        Value value{};
        Curve easing;  // none is linear
    };

    bool empty() const { return keys_.empty(); }
    float lastFrame() const { return keys_.empty() ? 0 : keys_.back().frame; }
    const std::vector<Key>& keys() const { return keys_; }
    // A track acts from its first key on.
    bool covers(float frame) const { return !keys_.empty() && frame >= keys_.front().frame; }
    // Before the first key, the first value; after the last, the last.
    Value at(float frame) const;

    // Keys must come in order of their frames.
    void add(Key key) { keys_.push_back(std::move(key)); }

private:
    std::vector<Key> keys_;
};

// A node's place and look that key frames can move smoothly.
struct Pose {
    Vec2 position;
    Vec2 scale{1, 1};
    float rotation = 0;
    float opacity = kOpaque;

    static Pose of(const Node& node);
    Pose towards(const Pose& other, float t) const;
    void applyTo(Node& node) const;
};

// What key frames change at once.
struct Steps {
    bool visible = true;
    int z = 0;
    std::string picture;  // none keeps the one shown

    void applyTo(Node& node) const;
};

// All that can be key-framed on one node.
class PropertyTracks {
public:
    // Reads an object whose members are tracks: "position", "scale", "rotation", "opacity",
    // "visible", "picture" and "z". Throws `DamagedFile`.
    static PropertyTracks read(const Json::Value& tracks, const std::string& where);

    float lastFrame() const;
    // Where a track does not cover the frame, `rest` holds.
    Pose pose(float frame, const Pose& rest) const;
    // Sets what the tracks that cover `frame` hold, and leaves the rest of the node alone.
    void apply(Node& node, float frame) const;
    Steps steps(float frame, const Steps& rest) const;
    // The pictures that the tracks show, to be loaded before they are due.
    std::vector<std::string> pictures() const;

private:
    KeyTrack<Vec2> position_;
    KeyTrack<Vec2> scale_;
    KeyTrack<float> rotation_;
    KeyTrack<float> opacity_;
    KeyTrack<bool> visible_;
    KeyTrack<std::string> picture_;
    KeyTrack<int> z_;
};

// Reading the values of node and skeleton files. Each throws `DamagedFile`, naming `where`.
namespace keyfile {

Json::Value parse(std::string_view text);
// Beyond 65536 either way a number is damage.
float number(const Json::Value& value, const std::string& where);
int whole(const Json::Value& value, const std::string& where);
Vec2 pair(const Json::Value& value, const std::string& where);
// One number for both, or a pair.
Vec2 scale(const Json::Value& value, const std::string& where);
Color color(const Json::Value& value, const std::string& where);
std::string text(const Json::Value& value, const std::string& where);
// An object member that must be an object, or null when it is absent.
const Json::Value& object(const Json::Value& parent, const char* member, const std::string& where);
// Null for an unknown name; the empty name is linear.
Curve easing(std::string_view name);

}  // namespace keyfile
