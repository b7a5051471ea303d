/*
 * Reads animation tracks from JSON and plays them on nodes. The `keyfile` functions check single
 * values and throw DamagedFile, naming the place, when one does not fit; readTrack() builds each
 * track from them with its key frames strictly rising, which KeyTrack::at() needs for its search.
 * PropertyTracks puts a frame straight onto a node, or gives it as a Pose, whose values can be
 * blended, and Steps, whose values only switch.
 */
#include "engine/KeyTrack.h"

#include <fmt/format.h>
#include <json/reader.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "engine/Node.h"
#include "engine/Sprite.h"

namespace {

// Values of the other types hold until the next key: a z order of 1 followed by 5 never passes
// through 3.
template <class Value>
constexpr bool kGlides = std::is_same_v<Value, float> || std::is_same_v<Value, Vec2>;

// There is no general body, so a track of a new type needs its own specialisation below, as well
// as an instantiation further down.
template <class Value>
Value readValue(const Json::Value& value, const std::string& where);

template <>
float readValue<float>(const Json::Value& value, const std::string& where) {
    return keyfile::number(value, where);
}

template <>
Vec2 readValue<Vec2>(const Json::Value& value, const std::string& where) {
    return keyfile::pair(value, where);
}

template <>
bool readValue<bool>(const Json::Value& value, const std::string& where) {
    if (!value.isBool()) throw DamagedFile(where + " is not true or false");
    return value.asBool();
}

template <>
std::string readValue<std::string>(const Json::Value& value, const std::string& where) {
    return keyfile::text(value, where);
}

template <>
int readValue<int>(const Json::Value& value, const std::string& where) {
    return keyfile::whole(value, where);
}

// A missing or null member gives a track without keys, not an error. `convert` replaces the usual
// reading where a value may be written in more than one way, as a scale may.
template <class Value>
KeyTrack<Value> readTrack(const Json::Value& tracks, const char* member, const std::string& where,
                          Value (*convert)(const Json::Value&, const std::string&) = nullptr) {
    KeyTrack<Value> track;
    const Json::Value& keys = tracks[member];
    if (keys.isNull()) return track;
    const std::string here = where + "." + member;
    if (!keys.isArray()) throw DamagedFile(here + " is not a list of keys");
    float lastFrame = -1;
    for (const Json::Value& key : keys) {
        if (!key.isArray() || key.size() < 2 || key.size() > 3)
            throw DamagedFile(here +
                              " has a key that is not [frame, value] or [frame, value, easing]");
        const float frame = keyfile::number(key[0], here);
        // Frames may be fractions. The test against 0 is needed besides the order, since a first
        // key at -0.5 would still come after the -1 that `lastFrame` starts from. Keys at 0, 10
        // and 10 are refused at the second 10.
        if (frame < 0 || frame <= lastFrame)
            throw DamagedFile(fmt::format("{} has key frames out of order at {}", here, frame));
        lastFrame = frame;
        Curve easing;
        if (key.size() == 3) {
            const std::string name = keyfile::text(key[2], here);
            easing = keyfile::easing(name);
            // An empty curve means a straight glide, but it is also what an unknown name yields,
            // so the two spellings of the straight one, "" and "linear", are let through by name.
            if (!easing && !name.empty() && name != "linear")
                throw DamagedFile(here + " has an unknown easing: " + name);
        }
        track.add({frame, convert ? convert(key[1], here) : readValue<Value>(key[1], here),
                   std::move(easing)});
    }
    return track;
}

}  // namespace

// Before the first key its value holds, from the last key on the last one's does, and a track
// without keys gives a default value. In between, the easing of the earlier key shapes the way to
// the next. With 0 at frame 10 and 100 at frame 20, frame 15 gives t = 0.5 and so 50.
template <class Value>
Value KeyTrack<Value>::at(float frame) const {
    if (keys_.empty()) return {};
    const auto next = std::ranges::upper_bound(keys_, frame, {}, &Key::frame);
    if (next == keys_.begin()) return keys_.front().value;
    const Key& key = *std::prev(next);
    if (next == keys_.end()) return key.value;
    if constexpr (kGlides<Value>) {
        float t = (frame - key.frame) / (next->frame - key.frame);
        // The eased t is not clamped: a curve that returns 1.1 on the way from 0 to 100 gives 110,
        // so users of the value must bear an overshoot.
        if (key.easing) t = key.easing(t);
        return key.value + (next->value - key.value) * t;
    } else {
        return key.value;
    }
}

// The template's body is in this file alone, so other files can use at() only for the types listed
// here.
template class KeyTrack<float>;
template class KeyTrack<Vec2>;
template class KeyTrack<bool>;
template class KeyTrack<std::string>;
template class KeyTrack<int>;

Pose Pose::of(const Node& node) {
    return {
        node.position(), {node.scaleX(), node.scaleY()}, node.rotation(), float(node.opacity())};
}

// At 0 this is the pose itself, at 1 the other. Rotation is blended as a plain number, not by the
// shorter way round: halfway from 350 to 10 is 180.
Pose Pose::towards(const Pose& other, float t) const {
    return {position.lerp(other.position, t), scale.lerp(other.scale, t),
            rotation + (other.rotation - rotation) * t, opacity + (other.opacity - opacity) * t};
}

void Pose::applyTo(Node& node) const {
    node.setPosition(position);
    node.setScale(scale.x, scale.y);
    node.setRotation(rotation);
    // Clamped because an easing can carry a fade past either end, and rounded rather than cut, so
    // 2.6 becomes 3.
    node.setOpacity(int(std::lround(std::clamp<float>(opacity, 0, kOpaque))));
}

// Members with other names are passed over without an error. The first damaged track throws, and
// nothing half read is returned.
PropertyTracks PropertyTracks::read(const Json::Value& tracks, const std::string& where) {
    if (!tracks.isObject()) throw DamagedFile(where + " is not an object of tracks");
    PropertyTracks read;
    read.position_ = readTrack<Vec2>(tracks, "position", where);
    read.scale_ = readTrack<Vec2>(tracks, "scale", where, &keyfile::scale);
    read.rotation_ = readTrack<float>(tracks, "rotation", where);
    read.opacity_ = readTrack<float>(tracks, "opacity", where);
    read.visible_ = readTrack<bool>(tracks, "visible", where);
    read.picture_ = readTrack<std::string>(tracks, "picture", where);
    read.z_ = readTrack<int>(tracks, "z", where);
    return read;
}

float PropertyTracks::lastFrame() const {
    return std::max({position_.lastFrame(), scale_.lastFrame(), rotation_.lastFrame(),
                     opacity_.lastFrame(), visible_.lastFrame(), picture_.lastFrame(),
                     z_.lastFrame()});
}

// A property whose track does not cover the frame is taken from `rest`, so the pose is complete
// and can be blended with another.
Pose PropertyTracks::pose(float frame, const Pose& rest) const {
    return {position_.covers(frame) ? position_.at(frame) : rest.position,
            scale_.covers(frame) ? scale_.at(frame) : rest.scale,
            rotation_.covers(frame) ? rotation_.at(frame) : rest.rotation,
            opacity_.covers(frame) ? opacity_.at(frame) : rest.opacity};
}

// Unlike pose() and steps(), this has no rest to fall back on: what is not covered stays as the
// node has it.
void PropertyTracks::apply(Node& node, float frame) const {
    if (position_.covers(frame)) node.setPosition(position_.at(frame));
    if (scale_.covers(frame)) {
        const Vec2 scale = scale_.at(frame);
        node.setScale(scale.x, scale.y);
    }
    if (rotation_.covers(frame)) node.setRotation(rotation_.at(frame));
    if (opacity_.covers(frame))
        node.setOpacity(int(std::lround(std::clamp<float>(opacity_.at(frame), 0, kOpaque))));
    // Visibility, z order and picture are set only when they differ, so playing the same frame
    // again does not call those setters.
    if (visible_.covers(frame) && node.isVisible() != visible_.at(frame))
        node.setVisible(visible_.at(frame));
    if (z_.covers(frame) && node.zOrder() != z_.at(frame)) node.setZOrder(z_.at(frame));
    if (!picture_.covers(frame)) return;
    // On a node that is no Sprite the picture track has no effect.
    auto* sprite = dynamic_cast<Sprite*>(&node);
    if (const std::string picture = picture_.at(frame); sprite && sprite->picture() != picture)
        sprite->setPicture(picture);
}

Steps PropertyTracks::steps(float frame, const Steps& rest) const {
    return {visible_.covers(frame) ? visible_.at(frame) : rest.visible,
            z_.covers(frame) ? z_.at(frame) : rest.z,
            picture_.covers(frame) ? picture_.at(frame) : rest.picture};
}

void Steps::applyTo(Node& node) const {
    if (node.isVisible() != visible) node.setVisible(visible);
    if (node.zOrder() != z) node.setZOrder(z);
    auto* sprite = dynamic_cast<Sprite*>(&node);
    // An empty name means that there is no picture to set, and the sprite keeps the one it has.
    if (sprite && !picture.empty() && sprite->picture() != picture) sprite->setPicture(picture);
}

// Each picture is named once, in the order of its first key.
std::vector<std::string> PropertyTracks::pictures() const {
    std::vector<std::string> pictures;
    for (const auto& key : picture_.keys())
        if (!key.value.empty() && std::ranges::find(pictures, key.value) == pictures.end())
            pictures.push_back(key.value);
    return pictures;
}

namespace keyfile {

namespace {
// Well within what a float holds exactly, so whole() can take its number by way of a float and
// lose nothing.
constexpr double kLargestNumber = 1 << 16;
}  // namespace

Json::Value parse(std::string_view text) {
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value value;
    std::string errors;
    // The reader's message can run over several lines; the first is kept, so that the cause fits
    // on one.
    if (!reader->parse(text.data(), text.data() + text.size(), &value, &errors))
        throw DamagedFile("it is not JSON: " + errors.substr(0, errors.find('\n')));
    if (!value.isObject()) throw DamagedFile("it is not a JSON object");
    return value;
}

float number(const Json::Value& value, const std::string& where) {
    // The type is tested first because asDouble() throws an error of its own on a text.
    // Not-a-number has to be caught here, as the comparison with the limit below would let it
    // pass.
    if (!value.isNumeric() || !std::isfinite(value.asDouble()))
        throw DamagedFile(where + " has something that is not a number");
    // Beyond it a number is out of all proportion, and would not even fit a whole frame count.
    if (std::abs(value.asDouble()) > kLargestNumber)
        throw DamagedFile(
            fmt::format("{} has a number beyond {} either way", where, kLargestNumber));
    return value.asFloat();
}

int whole(const Json::Value& value, const std::string& where) {
    const float read = number(value, where);
    // Goes by the value and not the spelling: 3.0 passes, 3.5 does not.
    if (!value.isInt()) throw DamagedFile(where + " is not a whole number");
    return int(read);
}

Vec2 pair(const Json::Value& value, const std::string& where) {
    if (!value.isArray() || value.size() != 2)
        throw DamagedFile(where + " has something that is not a pair of numbers");
    return {number(value[0], where), number(value[1], where)};
}

// A single number stands for both directions: 2 is read as (2, 2).
Vec2 scale(const Json::Value& value, const std::string& where) {
    if (value.isNumeric()) {
        const float both = number(value, where);
        return {both, both};
    }
    return pair(value, where);
}

Color color(const Json::Value& value, const std::string& where) {
    const std::string hex = text(value, where);
    // The digits are checked beforehand because stoi() accepts a sign or a space, as in "+f", and
    // throws its own kind of error on other letters.
    const bool wellFormed = (hex.size() == 7 || hex.size() == 9) && hex[0] == '#' &&
                            hex.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!wellFormed) throw DamagedFile(where + " has a colour that is not #rrggbb or #rrggbbaa");
    // Reads two digits from the given position: "#ff8000" gives 255, 128 and 0 from positions 1, 3
    // and 5 and is opaque, while "#ff800080" adds an alpha of 128.
    const auto byte = [&](int at) { return std::stoi(hex.substr(at, 2), nullptr, 16); };
    return {byte(1), byte(3), byte(5), hex.size() == 9 ? byte(7) : kOpaque};
}

std::string text(const Json::Value& value, const std::string& where) {
    if (!value.isString()) throw DamagedFile(where + " has something that is not a text");
    return value.asString();
}

// A missing member comes back as a null value and not as an error, so callers can treat the part
// as optional. The result refers into `parent`, which has to outlive it.
const Json::Value& object(const Json::Value& parent, const char* member, const std::string& where) {
    const Json::Value& value = parent[member];
    if (!value.isNull() && !value.isObject())
        throw DamagedFile(fmt::format("{}.{} is not an object", where, member));
    return value;
}

// The table is built on the first call and shared afterwards. An unknown name gives an empty
// curve, and it is up to the caller to refuse it, as readTrack() does.
Curve easing(std::string_view name) {
    static const std::map<std::string_view, Curve, std::less<>> kCurves{
        {"in", curve::quadraticIn},       {"out", curve::quadraticOut},
        {"inOut", curve::quadraticInOut}, {"cubicIn", curve::cubicIn},
        {"cubicOut", curve::cubicOut},    {"cubicInOut", curve::cubicInOut},
        {"sineIn", curve::sineIn},        {"sineOut", curve::sineOut},
        {"sineInOut", curve::sineInOut},  {"backIn", curve::backIn},
        {"backOut", curve::backOut},      {"backInOut", curve::backInOut},
        {"bounceOut", curve::bounceOut},  {"elasticOut", curve::elasticOut()},
    };
    const auto found = kCurves.find(name);
    return found == kCurves.end() ? Curve() : found->second;
}

}  // namespace keyfile
