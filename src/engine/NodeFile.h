// Node trees that the content builder writes as ".nodes" files, and the timelines that animate
// them. A file is read once and then only copied, so a screen may load one many times:
//
//     Node* drop = layer->add(loadNodeFile("LineMatching/waterdrop.nodes"),
//                             {.at = stone->position(), .z = 999});
//     const Ref<Timeline> splash = Timeline::load("LineMatching/waterdrop.nodes");
//     drop->run(sequence(splash->play(), removeSelf()));
//
// The root is a plain node at the file's origin. Its direct children are found by name, with the
// kind that the file gives them, and one that the file lacks is null:
//
//     auto* label = tank->child<Label>("text");        // also Sprite, or any Node
//     const Vec2 corner = tank->child("nodeBoundaryLT")->position();  // in the root's space
//
// docs/formats/nodes.md describes the file.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Action.h"
#include "engine/Node.h"

// A new tree of the file's nodes. Null when the file is missing or damaged, which is reported.
Ref<Node> loadNodeFile(std::string_view path);

// Frames named in a timeline, such as "ani1".
struct FrameRange {
    int start = 0;
    int end = 0;

    Seconds seconds() const;
};

enum class Looping { Once, Forever };

// The animation of a node file, at 60 frames a second. It plays on any tree loaded from that file,
// setting the properties that it has keys for on the nodes that it names, and leaves the others
// alone. A node that the tree lacks, or that is removed meanwhile, is passed over.
class Timeline : public Object {
public:
    // Null when the file is missing or damaged; a file without a timeline gives an empty one.
    static Ref<Timeline> load(std::string_view path);

    // The last frame; the timeline lasts that many sixtieths of a second.
    int length() const;
    Seconds duration() const;

    bool hasRange(std::string_view name) const;
    // Both frames are 0 when there is no such range.
    FrameRange range(std::string_view name) const;

    // An action for the root of a tree: from `startFrame` to the end, and again from the start
    // for as long as it runs when it loops.
    Action play(int startFrame = 0, Looping looping = Looping::Once) const;
    Action play(std::string_view range, Looping looping = Looping::Once) const;

    struct Data;
    explicit Timeline(std::shared_ptr<const Data> data = nullptr);
    ~Timeline() override;

private:
    Action playing(FrameRange frames, Looping looping) const;

    std::shared_ptr<const Data> data_;
};
