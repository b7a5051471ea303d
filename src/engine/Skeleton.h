// Skeletal animation: a figure of jointed parts (an armature) and the movements that it can make,
// from ".skeleton" files that the content builder writes. A screen registers a file with the
// shared store, which keeps it under its file's stem, makes armatures by that name, and lets the
// file go when it no longer needs it:
//
//     registration = SkeletonRegistration("FeedingTime/Croc/Croc.skeleton");
//     Armature* croc = add(Armature::create("Croc"), {.at = {0, -128}, .name = "armature"});
//     croc->onMovementComplete([](Armature& armature, const std::string& movement) {
//         if (movement == "out") armature.removeFromParent();
//         else if (movement != "idle") armature.play("idle");
//     });
//     croc->play("in");
//
// A movement lasts its number of frames at 60 a second, on the frame clock. It blends in from the
// pose that it finds over the blend time of the file, and either loops or ends; one that ends
// tells the handler. docs/formats/skeletons.md describes the file.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Node.h"

namespace skeleton_detail {
struct Figure;
}

// The armatures and movements of registered files, each under its file's stem ("Croc" for
// "FeedingTime/Croc/Croc.skeleton"). A file registered twice is kept until both let it go.
class SkeletonStore {
public:
    // False, and nothing is kept, when the file is missing or damaged, which is reported.
    bool add(std::string_view path);
    void remove(std::string_view path);
    // Whether the store holds an armature and its movements under `name`.
    bool has(std::string_view name) const;
    std::shared_ptr<const skeleton_detail::Figure> figure(std::string_view name) const;

private:
    struct File {
        std::string name;
        int registrations = 0;
        std::shared_ptr<const skeleton_detail::Figure> figure;
    };

    std::map<std::string, File> byFullPath_;
};

SkeletonStore& skeletons();

// Registers a file with the store for as long as it lives: a member of the node that shows it.
class SkeletonRegistration {
public:
    SkeletonRegistration() = default;
    explicit SkeletonRegistration(std::string path);
    SkeletonRegistration(SkeletonRegistration&& other) noexcept;
    SkeletonRegistration& operator=(SkeletonRegistration&& other) noexcept;
    ~SkeletonRegistration();

    // Whether the file could be registered.
    explicit operator bool() const { return !path_.empty(); }

private:
    std::string path_;
};

// A figure that the store holds, shown as a tree of parts, each a plain node with its picture.
// It anchors at its origin, like a plain node, and its opacity and colour reach every part.
class Armature : public Node {
public:
    using CompletionHandler = std::function<void(Armature&, const std::string& movement)>;

    // Null when the store holds no armature of that name.
    static Ref<Armature> create(std::string_view name);

    const std::string& armatureName() const { return name_; }
    bool hasMovement(std::string_view movement) const;
    // Starts a movement from its first frame, with the blend time and looping of the file. False,
    // and nothing changes, when there is no such movement.
    bool play(std::string_view movement);
    // The movement last played, also after it has ended.
    const std::string& movement() const { return movement_; }
    // False once a movement that does not loop has ended, and before the first.
    bool isPlaying() const { return playing_; }

    // Called when a movement that does not loop ends. It may play another movement, or remove
    // the armature.
    void onMovementComplete(CompletionHandler handler) { onComplete_ = std::move(handler); }

    // A part by its name in the file, or null.
    Node* part(std::string_view name) const;

    bool init(std::string_view name);
    ~Armature() override;

protected:
    void onEnter() override;

private:
    struct Part;

    void keepTime();
    void advance(Seconds frameTime);
    void pose(float frame, float blend);

    std::string name_;
    std::shared_ptr<const skeleton_detail::Figure> figure_;
    std::vector<Part> parts_;
    std::string movement_;
    bool playing_ = false;
    double elapsed_ = 0;
    CompletionHandler onComplete_;
};
