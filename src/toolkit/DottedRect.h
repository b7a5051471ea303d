// A dotted outline that marks an empty slot. It grows a little so that its dots come out even.
#pragma once

#include "engine/Node.h"

class DottedRect : public Node {
public:
    static Ref<DottedRect> create(Size size) { return ::create<DottedRect>(size); }

    void init(Size size);

private:
    void addCorner(Vec2 corner);
    void addEdge(const char* picture, Size size, Vec2 centre);

    Node* frame_ = nullptr;
};
