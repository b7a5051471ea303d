// A dotted outline that marks an empty slot. It grows a little so that its dots come out even.
#pragma once

#include <string>
#include <string_view>

#include "engine/Node.h"

class DottedRect : public Node {
public:
    static constexpr char kFolder[] = "Common/Controls/";
    static Ref<DottedRect> create(Size size) { return ::create<DottedRect>(size); }
    // The longest side, no longer than `length`, at which the outline does not grow.
    static float evenLengthWithin(float length);

    // Its three pictures are in `folder`.
    void init(Size size, std::string_view folder = kFolder);

private:
    void addCorner(Vec2 corner);
    void addEdge(const std::string& picture, Size size, Vec2 centre);

    Node* frame_ = nullptr;
    std::string folder_;
};
