/*
 * Particle settings are read from a property list and checked, or built in code for snow.
 * emitterFile finds the file, parses it at the first request and caches the outcome, good or bad,
 * under its full path. parseEmitter loads the XML and lets a Reader look up the keys; a fault
 * found there is thrown as Damaged and turned into an empty result with a cause. Callers of
 * emitterFile share one unchangeable copy of the settings.
 */
#include "engine/EmitterSettings.h"

#include <charconv>
#include <cmath>
#include <map>
#include <pugixml.hpp>
#include <unordered_map>

#include "base/Singleton.h"
#include "engine/Files.h"
#include "engine/Stage.h"

namespace {

constexpr float kLargestNumber = 1 << 16;  // beyond it a number is out of all proportion
constexpr const char* kSnowflake = "common/effects/particle/snowflake.png";

// A file that cannot be read is given up as a whole: a half-read sparkle would only mislead.
struct Damaged {
    std::string cause;
};

// Typed look-up in one dictionary. It keeps handles into the XML document, which must therefore
// outlive it.
class Reader {
public:
    explicit Reader(pugi::xml_node dictionary) {
        for (pugi::xml_node key : dictionary.children("key")) {
            // Keys and values are siblings that take turns. A key given twice keeps its later
            // value, and a key without a value gets an empty node, which the typed readers turn
            // down for its kind.
            values_[key.child_value()] = key.next_sibling();
        }
    }

    bool has(const std::string& key) const { return values_.contains(key); }

    std::string text(const std::string& key) const {
        const pugi::xml_node value = require(key);
        if (std::string_view(value.name()) != "string") throw Damaged{key + " is no text"};
        return value.child_value();
    }

    float number(const std::string& key, float otherwise) const {
        if (!has(key)) return otherwise;
        const pugi::xml_node value = require(key);
        const std::string_view kind = value.name();
        if (kind != "real" && kind != "integer") throw Damaged{key + " is no number"};
        const std::string_view digits = value.child_value();
        float number = 0;
        const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number);
        // The whole text must be a number, so 12px is refused. The comparison is negated so that a
        // value that is no number, for which every comparison is false, is refused as well.
        if (error != std::errc() || end != digits.end() || !(std::abs(number) <= kLargestNumber)) {
            throw Damaged{key + " is out of all proportion"};
        }
        return number;
    }

    Spread<float> spread(const std::string& key, float otherwise) const {
        // The variance has a key of its own, such as lifeVariance beside life, and is 0 when left
        // out.
        return {number(key, otherwise), number(key + "Variance", 0)};
    }

    std::optional<Spread<float>> optionalSpread(const std::string& key) const {
        // Keeps a missing key distinct from one written as 0.
        if (!has(key)) return std::nullopt;
        return spread(key, 0);
    }

    Vec2 pair(const std::string& key) const { return {number(key + "X", 0), number(key + "Y", 0)}; }

    Color color(const std::string& key, Color otherwise) const {
        if (!has(key)) return otherwise;
        const std::string written = text(key);
        // The comparison yields 0 or 1, which is just the number of characters to skip.
        const std::string_view hex = std::string_view(written).substr(written.starts_with('#'));
        unsigned value = 0;
        const auto [end, error] = std::from_chars(hex.begin(), hex.end(), value, 16);
        // The length is checked besides the parse, since a short or zero-padded number would parse
        // without error.
        if (error != std::errc() || end != hex.end() || (hex.size() != 6 && hex.size() != 8)) {
            throw Damaged{key + " is no colour like #ffcc00 or #ffcc0080"};
        }
        // Six digits move up by a byte to make room for the alpha, so both forms are taken apart
        // alike: ffcc00 gives 255, 204 and 0.
        if (hex.size() == 6) value = value << 8 | kOpaque;
        return {int(value >> 24), int(value >> 16 & 0xff), int(value >> 8 & 0xff),
                int(value & 0xff)};
    }

private:
    pugi::xml_node require(const std::string& key) const {
        const auto found = values_.find(key);
        if (found == values_.end()) throw Damaged{"it has no " + key};
        return found->second;
    }

    std::map<std::string, pugi::xml_node> values_;
};

// A file can ask for only these two ways of blending; the others are for code.
Blend blendNamed(const std::string& name) {
    if (name == "normal") return Blend::Normal;
    if (name == "additive") return Blend::Additive;
    throw Damaged{"blend is neither normal nor additive"};
}

// Picture, total and life are required, and the rest fall back to the defaults given here. The
// first fault met ends the reading, so the order of the checks decides which cause is reported.
EmitterSettings read(const Reader& file) {
    EmitterSettings settings;
    settings.picture = file.text("picture");
    if (settings.picture.empty()) throw Damaged{"it names no picture"};
    if (file.has("blend")) settings.blend = blendNamed(file.text("blend"));

    if (!file.has("total")) throw Damaged{"it has no total"};
    const float total = file.number("total", 0);
    // Checked while still a float, so the conversion below neither cuts off a fraction nor
    // overflows.
    if (total < 1 || total > EmitterSettings::kMostParticles || total != std::floor(total)) {
        throw Damaged{"its total is no count from 1 to 2000"};
    }
    settings.total = int(total);
    settings.duration = file.number("duration", EmitterSettings::kForever);
    // 0, also when left out, means that emissionRate works the rate out.
    settings.rate = file.number("rate", 0);
    if (settings.rate < 0) throw Damaged{"its rate is below 0"};
    if (!file.has("life")) throw Damaged{"it has no life"};
    settings.life = file.spread("life", 0);

    settings.positionVariance = file.pair("positionVariance");
    settings.angle = file.spread("angle", 90);
    settings.speed = file.spread("speed", 0);
    settings.gravity = file.pair("gravity");
    settings.radialAcceleration = file.spread("radialAcceleration", 0);
    settings.tangentialAcceleration = file.spread("tangentialAcceleration", 0);

    settings.size = file.spread("size", EmitterSettings::kPictureSize);
    settings.endSize = file.optionalSpread("endSize");
    settings.spin = file.spread("spin", 0);
    settings.endSpin = file.optionalSpread("endSpin");
    settings.color = file.color("color", Color::White);
    settings.colorVariance = file.color("colorVariance", Color::Clear);
    // Set only when written, so that a missing end colour is not taken for white.
    if (file.has("endColor")) settings.endColor = file.color("endColor", Color::White);
    settings.endColorVariance = file.color("endColorVariance", Color::Clear);
    return settings;
}

std::string folderOf(const std::string& path) {
    // Without a slash the search gives the largest index, which wraps to 0 when 1 is added, and
    // the folder is empty.
    return path.substr(0, path.find_last_of('/') + 1);
}

struct EmitterFiles {
    // By the pack's full path. A damaged file is kept as null, so that it is read only once.
    std::unordered_map<std::string, std::shared_ptr<const EmitterSettings>> byFullPath;
    std::unordered_map<std::string, std::string> causes;
};

}  // namespace

float EmitterSettings::emissionRate() const {
    // Without a rate of its own, an emitter replaces its total once per lifetime: 300 particles
    // living 8 seconds make 37.5 a second. The lower bound on life keeps the division from 0 and
    // from negative lives.
    return rate > 0 ? rate : float(total) / std::max(life.value, Stage::kFrameTime);
}

std::optional<EmitterSettings> parseEmitter(std::string_view text, std::string* cause) {
    pugi::xml_document document;
    const auto fail = [&](std::string why) -> std::optional<EmitterSettings> {
        // The cause is optional, and it is written only on failure.
        if (cause) *cause = std::move(why);
        return std::nullopt;
    };
    if (!document.load_buffer(text.data(), text.size())) return fail("it is no XML");
    const pugi::xml_node dictionary = document.child("plist").child("dict");
    if (!dictionary) return fail("it is no property list");
    try {
        // The result holds copies of the texts, so it may outlive the document.
        return read(Reader(dictionary));
    } catch (const Damaged& damage) {
        return fail(damage.cause);
    }
}

std::shared_ptr<const EmitterSettings> emitterFile(std::string_view path) {
    const std::string fullPath = files::find(path);
    if (fullPath.empty()) {
        files::reportMissing(path);
        return nullptr;
    }

    EmitterFiles& cache = singleton<EmitterFiles>();
    auto found = cache.byFullPath.find(fullPath);
    if (found == cache.byFullPath.end()) {
        std::string cause;
        std::shared_ptr<EmitterSettings> settings;
        if (auto parsed = parseEmitter(files::read(fullPath), &cause)) {
            settings = std::make_shared<EmitterSettings>(std::move(*parsed));
            // A file names its picture relative to its own folder; parseEmitter leaves the name as
            // written, so this is the one place where the folder is added.
            settings->picture = folderOf(fullPath) + settings->picture;
        }
        cache.causes[fullPath] = cause;
        // Stored even when null, which spares a damaged file a second reading.
        found = cache.byFullPath.emplace(fullPath, std::move(settings)).first;
    }
    // Reported at each request, not just the first, which is why the cause is kept.
    if (!found->second) files::reportMissing(path, cache.causes[fullPath]);
    return found->second;
}

EmitterSettings snowSettings() {
    EmitterSettings snow;
    snow.picture = kSnowflake;
    snow.total = 300;
    // At 10 a second and about 8 seconds of life some 80 flakes are in the air, well below the
    // total.
    snow.rate = 10;
    snow.life = {8, 2};
    snow.positionVariance = {640, 0};
    snow.angle = {-90, 8};
    snow.speed = {80, 20};
    snow.gravity = {0, -12};
    snow.tangentialAcceleration = {0, 15};  // a little drift this way and that
    snow.size = {EmitterSettings::kPictureSize, 8};
    snow.spin = {0, 180};
    snow.endSpin = Spread<float>{0, 180};
    snow.color = Color::White.withAlpha(230);
    // Only the alpha varies, and 230 with 25 added just reaches 255.
    snow.colorVariance = Color::Clear.withAlpha(25);
    snow.endColor = Color::White.withAlpha(60);
    return snow;
}
