/*
 * Reads skeleton files into figures, shares them through a store that counts registrations, and
 * moves trees of nodes by them. Reading throws DamagedFile at the first fault, which
 * SkeletonStore::add() turns into a report and false. An armature holds its figure by shared
 * pointer, so it goes on working after the store has let the file go. Its parts_ has the same
 * order as the figure's parts and each movement's tracks, so one index serves all three. play()
 * notes the starting poses and sees to a timer, which calls advance() and through it pose().
 */
#include "engine/Skeleton.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/Ascii.h"
#include "base/Singleton.h"
#include "engine/Files.h"
#include "engine/KeyTrack.h"
#include "engine/Sprite.h"
#include "engine/Task.h"

namespace skeleton_detail {

// A part at rest: a movement without tracks for it returns it to this pose and these steps.
struct PartSpec {
    std::string name;
    int parent = -1;  // an earlier part, or none for the armature itself
    std::string picture;
    Vec2 anchor = Anchor::Middle;  // of the picture, at the part's origin
    Pose pose;
    Steps steps;
};

struct Movement {
    int length = 0;
    bool loops = false;
    // With zero there is no blend, and the first advance() shows the movement at full strength.
    float blendFrames = 0;
    std::vector<std::optional<PropertyTracks>> tracks;  // one for each part
};

struct Figure {
    std::vector<PartSpec> parts;
    std::map<std::string, Movement, std::less<>> movements;
};

}  // namespace skeleton_detail

using namespace skeleton_detail;

namespace {

constexpr const char* kMovementTimer = "armature movement";

// Gives -1 when there is no such part, the same value that marks a part without a parent.
int indexOf(const Figure& figure, std::string_view name) {
    const auto found = std::ranges::find(figure.parts, name, &PartSpec::name);
    return found == figure.parts.end() ? -1 : int(found - figure.parts.begin());
}

// `figure` holds only the parts read so far. A parent is therefore found only if it comes earlier
// in the list, which lets Armature::init() build the tree in one pass.
PartSpec readPart(const Figure& figure, const Json::Value& part, int index) {
    std::string where = "part " + std::to_string(index + 1);
    if (!part.isObject()) throw DamagedFile(where + " is not an object");
    PartSpec spec;
    spec.name = keyfile::text(part["name"], where + ".name");
    where = "part \"" + spec.name + "\"";
    // Parents and tracks refer to parts by name and indexOf() stops at the first match, so a
    // second part of the same name could never be reached.
    if (spec.name.empty() || indexOf(figure, spec.name) >= 0)
        throw DamagedFile(where + " has no name of its own");
    if (part.isMember("parent")) {
        const std::string parent = keyfile::text(part["parent"], where + ".parent");
        spec.parent = indexOf(figure, parent);
        // An empty parent name is allowed and means none: no part has an empty name, so the index
        // is already -1.
        if (!parent.empty() && spec.parent < 0)
            throw DamagedFile(where + " comes before its parent \"" + parent + "\"");
    }
    if (part.isMember("picture")) spec.picture = keyfile::text(part["picture"], where);
    if (part.isMember("anchor")) spec.anchor = keyfile::pair(part["anchor"], where + ".anchor");
    if (part.isMember("at")) spec.pose.position = keyfile::pair(part["at"], where + ".at");
    if (part.isMember("scale")) spec.pose.scale = keyfile::scale(part["scale"], where + ".scale");
    if (part.isMember("rotation"))
        spec.pose.rotation = keyfile::number(part["rotation"], where + ".rotation");
    if (part.isMember("opacity"))
        spec.pose.opacity = keyfile::number(part["opacity"], where + ".opacity");
    // The cast drops a fraction, so 2.7 becomes 2.
    if (part.isMember("z")) spec.steps.z = int(keyfile::number(part["z"], where + ".z"));
    if (part.isMember("visible")) {
        if (!part["visible"].isBool()) throw DamagedFile(where + ".visible is not true or false");
        spec.steps.visible = part["visible"].asBool();
    }
    // pose() compares the sprite's picture with the one in the steps. Without this copy, a part
    // that has no tracks would be told to show an empty path.
    spec.steps.picture = spec.picture;
    return spec;
}

// Needs all parts of the figure to be read already, as the tracks are laid out by their indices.
Movement readMovement(const Figure& figure, const Json::Value& movement, const std::string& name) {
    const std::string where = "movement \"" + name + "\"";
    if (!movement.isObject()) throw DamagedFile(where + " is not an object");
    Movement read;
    // Parts that the movement does not name keep an empty slot.
    read.tracks.resize(figure.parts.size());
    const Json::Value& tracks = keyfile::object(movement, "tracks", where);
    float lastKey = 0;
    for (const std::string& part : tracks.getMemberNames()) {
        const int index = indexOf(figure, part);
        if (index < 0) throw DamagedFile(where + " moves a part that is not there: " + part);
        read.tracks[index] = PropertyTracks::read(tracks[part], where + " of \"" + part + "\"");
        lastKey = std::max(lastKey, read.tracks[index]->lastFrame());
    }
    // A length in the file wins over the keys, even if it is shorter, and loses its fraction: 12.5
    // becomes 12. Otherwise the last key is rounded up so that it is still reached: 12.5 becomes
    // 13. With neither length nor tracks it is 0.
    read.length = movement.isMember("length")
                      ? int(keyfile::number(movement["length"], where + ".length"))
                      : int(std::ceil(lastKey));
    if (read.length < 0) throw DamagedFile(where + " lasts less than nothing");
    if (movement.isMember("loop")) {
        if (!movement["loop"].isBool()) throw DamagedFile(where + ".loop is not true or false");
        read.loops = movement["loop"].asBool();
    }
    if (movement.isMember("blend")) {
        read.blendFrames = keyfile::number(movement["blend"], where + ".blend");
        if (read.blendFrames < 0) throw DamagedFile(where + " blends for less than nothing");
    }
    return read;
}

std::shared_ptr<const Figure> readFigure(std::string_view text) {
    const Json::Value file = keyfile::parse(text);
    auto figure = std::make_shared<Figure>();
    const Json::Value& parts = file["parts"];
    if (!parts.isArray() || parts.empty()) throw DamagedFile("it has no list of parts");
    for (const Json::Value& part : parts)
        figure->parts.push_back(readPart(*figure, part, int(figure->parts.size())));
    const Json::Value& movements = keyfile::object(file, "movements", "the file");
    for (const std::string& name : movements.getMemberNames())
        figure->movements.emplace(name, readMovement(*figure, movements[name], name));
    return figure;
}

// "FeedingTime/Croc/Croc.skeleton" is kept as "Croc".
std::string stemOf(std::string_view path) {
    // Without a slash, npos + 1 wraps round to 0 and the whole path is the file name; without a
    // dot, the whole file name is the stem.
    const std::string_view file = path.substr(path.find_last_of('/') + 1);
    return std::string(file.substr(0, file.rfind('.')));
}

// Paths that differ only in case share one entry. The stem keeps its case, and figure() compares
// it exactly.
std::string keyOf(std::string_view path) {
    return zavedorovu::toLower(path);
}

}  // namespace

bool SkeletonStore::add(std::string_view path) {
    // A file that is already held is only counted, not read again.
    if (const auto known = byFullPath_.find(keyOf(path)); known != byFullPath_.end()) {
        ++known->second.registrations;
        return true;
    }
    if (files::find(path).empty()) {
        files::reportMissing(path);
        return false;
    }
    try {
        // The right side is evaluated first, so a file that throws while being read leaves no
        // entry behind.
        byFullPath_[keyOf(path)] = {stemOf(path), 1, readFigure(files::read(path))};
        return true;
    } catch (const DamagedFile& damage) {
        files::reportMissing(path, damage.what());
        return false;
    }
}

// Each call undoes one successful add(). The last one drops the entry, but armatures made from it
// keep the figure alive. An unknown path is ignored.
void SkeletonStore::remove(std::string_view path) {
    const auto known = byFullPath_.find(keyOf(path));
    if (known != byFullPath_.end() && --known->second.registrations <= 0) byFullPath_.erase(known);
}

bool SkeletonStore::has(std::string_view name) const {
    const auto figure = this->figure(name);
    return figure && !figure->movements.empty();
}

std::shared_ptr<const Figure> SkeletonStore::figure(std::string_view name) const {
    // Two files with the same stem in different folders can both be held; the one whose
    // lower-cased path sorts first is found, such as "a/Croc.skeleton" before "b/Croc.skeleton".
    for (const auto& [path, file] : byFullPath_)
        if (file.name == name) return file.figure;
    return nullptr;
}

SkeletonStore& skeletons() {
    return singleton<SkeletonStore>();
}

SkeletonRegistration::SkeletonRegistration(std::string path) {
    // On failure path_ stays empty, which makes the object test false and leaves the destructor
    // nothing to remove.
    if (skeletons().add(path)) path_ = std::move(path);
}

// Emptying the other's path makes sure that the registration is given back once, not twice.
SkeletonRegistration::SkeletonRegistration(SkeletonRegistration&& other) noexcept
    : path_(std::exchange(other.path_, {})) {}

SkeletonRegistration& SkeletonRegistration::operator=(SkeletonRegistration&& other) noexcept {
    // Assigning an object to itself would otherwise give back the registration and yet keep the
    // path.
    if (this != &other) {
        // The incoming object already counts its own file. Assigning a new registration of the
        // same path takes the count from 1 to 2 and back to 1, so the file is not dropped and read
        // again.
        if (!path_.empty()) skeletons().remove(path_);
        path_ = std::exchange(other.path_, {});
    }
    return *this;
}

SkeletonRegistration::~SkeletonRegistration() {
    // The store may have gone first when the whole engine ends.
    if (auto* store = existingSingleton<SkeletonStore>(); store && !path_.empty())
        store->remove(path_);
}

// Points to nodes in the armature's own tree; `picture` is null for a part that shows none.
struct Armature::Part {
    Node* node = nullptr;
    Sprite* picture = nullptr;
    Pose from;  // where a blend starts
};

Ref<Armature> Armature::create(std::string_view name) {
    return ::create<Armature>(name);
}

// Defined here because destroying parts_ needs the complete Part, which the header only declares.
Armature::~Armature() = default;

bool Armature::init(std::string_view name) {
    figure_ = skeletons().figure(name);
    if (!figure_ || figure_->movements.empty()) return false;
    name_ = name;
    setName(name_);
    setCascadeOpacity(true);
    setCascadeColor(true);
    for (const PartSpec& spec : figure_->parts) {
        // Parents come first in the figure, so the parent's node is already in parts_. Hanging the
        // part beneath it makes the parent's movement carry it along.
        Node* holder = spec.parent < 0 ? this : parts_[spec.parent].node;
        Node* node = holder->add(::create<Node>(), {.z = spec.steps.z, .name = spec.name});
        node->setCascadeOpacity(true);
        node->setCascadeColor(true);
        Sprite* picture = spec.picture.empty() ? nullptr
                                               : node->addIfAny(Sprite::create(spec.picture),
                                                                {.anchor = spec.anchor});
        spec.pose.applyTo(*node);
        node->setVisible(spec.steps.visible);
        parts_.push_back({node, picture, spec.pose});
    }
    return true;
}

bool Armature::hasMovement(std::string_view movement) const {
    return figure_->movements.contains(movement);
}

bool Armature::play(std::string_view movement) {
    if (!hasMovement(movement)) return false;
    movement_ = movement;
    // Taken from the nodes as they stand, so a movement that interrupts another blends on from the
    // middle of it.
    for (Part& part : parts_) part.from = Pose::of(*part.node);
    elapsed_ = 0;
    playing_ = true;
    // At blend 0 the parts stay where they are, but the first frame's steps (order, visibility and
    // picture) do not blend and take effect at once.
    pose(0, 0);
    keepTime();
    return true;
}

Node* Armature::part(std::string_view name) const {
    const int index = indexOf(*figure_, name);
    return index < 0 ? nullptr : parts_[index].node;
}

// A movement that was still playing gets its timer back if it was lost while the armature was
// away.
void Armature::onEnter() {
    if (playing_) keepTime();
}

void Armature::keepTime() {
    // play() can come here while an earlier movement still has its timer; a second one would
    // advance the time twice a frame.
    if (!hasTimer(kMovementTimer))
        everyFrame([this](Seconds frameTime) { advance(frameTime); }, kMovementTimer);
}

void Armature::advance(Seconds frameTime) {
    if (!playing_) return;
    // The lookup cannot fail: play() sets movement_ only to a name it has found, and the figure
    // does not change.
    const Movement& movement = figure_->movements.find(movement_)->second;
    elapsed_ += frameTime;
    float frame = float(elapsed_ * kKeyFramesPerSecond);
    // Uses the frame before it is wrapped, so a blend longer than the loop goes on through its
    // repeats. With blendFrames 6, frame 3 gives 0.5.
    const float blend =
        movement.blendFrames > 0 ? std::min(1.0f, frame / movement.blendFrames) : 1.0f;
    // Due on the scheduler's own terms, which every other timed thing keeps.
    const bool ends =
        !movement.loops && elapsed_ + kTimeTolerance >= movement.length / kKeyFramesPerSecond;
    // A movement that ends is shown exactly at its last frame, however late the call comes. A loop
    // wraps: frame 65 of a length of 30 shows frame 5. A loop of length 0 is left out because fmod
    // by zero gives no number.
    if (ends)
        frame = float(movement.length);
    else if (movement.loops && movement.length > 0)
        frame = std::fmod(frame, float(movement.length));
    pose(frame, blend);
    if (!ends) return;

    // Settled before the handler is called, so that a play() inside it is not undone afterwards.
    playing_ = false;
    cancelTimer(kMovementTimer);
    if (onComplete_) {
        // The handler may play again, which starts the timer anew, or remove this armature.
        const CompletionHandler handler = onComplete_;
        // Handler and name are passed as copies: play() overwrites movement_, and setting another
        // handler would destroy the function while it runs.
        handler(*this, std::string(movement_));
    }
}

void Armature::pose(float frame, float blend) {
    const Movement& movement = figure_->movements.find(movement_)->second;
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        const PartSpec& spec = figure_->parts[i];
        const auto& tracks = movement.tracks[i];
        // Tracks are given the resting pose too.
        const Pose target = tracks ? tracks->pose(frame, spec.pose) : spec.pose;
        (blend < 1 ? parts_[i].from.towards(target, blend) : target).applyTo(*parts_[i].node);
        Steps steps = tracks ? tracks->steps(frame, spec.steps) : spec.steps;
        // The picture belongs to the part's sprite, not to the part.
        const std::string picture = std::exchange(steps.picture, {});
        steps.applyTo(*parts_[i].node);
        // setPicture() loads the frame anew and resets the sprite's size, so it is called only
        // when the picture differs.
        if (Sprite* sprite = parts_[i].picture; sprite && sprite->picture() != picture)
            sprite->setPicture(picture);
    }
}
